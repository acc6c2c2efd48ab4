// Handlers of the game-play messages: the start, the map, the turn's steps, the battle and the moves.
#include "apoio/Ambiente.h"

#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Windows1252.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "protocol/Catalogo.h"
#include "protocol/Despacho.h"

namespace {

// Each test starts inside the game, feeds server lines through Receber and checks the shared
// EstadoJogo and Sessao, the board FrMapa and the Enviadas and Sons lists.
class TratadoresPartida : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        // EntrarNoJogo runs after TAmbiente::SetUp, so every test starts from the state the base
        // fixture leaves once the game is entered.
        EntrarNoJogo();
    }
    // MensagemRecebida takes the message twice, as the QString and as its ParaWindows1252 bytes;
    // building both from one string keeps them in step.
    void Receber(const QString& texto) { FrLogin->MensagemRecebida(texto, ParaWindows1252(texto)); }
    /// "IniPar" with the given seats (colour, nick) and weight digit.
    static QString IniPar(std::vector<std::pair<char, QString>> assentos, char peso = '4')
    {
        QString texto = QStringLiteral("IniPar ");
        // Exactly six seats are written. Seats past the vector's end get colour '0' and an empty
        // nick, and entries past the sixth are ignored.
        for (size_t i = 0; i < 6; ++i) {
            const auto a = i < assentos.size() ? assentos[i] : std::pair<char, QString>{'0', QString()};
            // Each seat is one colour character and a nick padded or cut to exactly 18 characters.
            // {'1', "Ana"} becomes "1Ana" followed by 15 spaces, so the whole text is 7 + 6 × 19 +
            // 1 = 122 characters.
            texto += QLatin1Char(a.first) + a.second.leftJustified(18, QLatin1Char(' '), true);
        }
        return texto + QLatin1Char(peso);
    }
    /// "MapJog": territory t owned by colour (t % 6) + 1 with t armies, unless given otherwise.
    static QString Mapa(std::map<int, std::pair<int, int>> excecoes = {})
    {
        QString texto = QStringLiteral("MapJog ");
        for (int t = 1; t <= 42; ++t) {
            // By default territory 7 gets colour 7 % 6 + 1 = 2 and 7 armies. An entry in excecoes
            // replaces both values for its territory.
            auto [cor, exercitos] = excecoes.count(t) ? excecoes[t] : std::pair{t % 6 + 1, t};
            // Each territory takes four characters: the colour from QString::number and the armies
            // zero-padded to three digits. Territory 7 gives "2007", and the full body is 42 × 4 =
            // 168 characters.
            texto += QString::number(cor) + QStringLiteral("%1").arg(exercitos, 3, 10, QLatin1Char('0'));
        }
        return texto;
    }
    /// Game started with the user as colour 1, the map loaded and the turn the user's.
    void MinhaPartida()
    {
        // With owners t % 6 + 1, the user as colour 1 holds territories 6, 12, 18, 24, 30, 36 and
        // 42.
        Receber(IniPar({{'1', "Ana"}, {'3', "Bia"}}));
        Receber(Mapa());
        Receber("PodJog 1");
        // The start and the map may already have filled Enviadas and Sons, since IniPar sends
        // SolMap. Clearing both and setting SeqEnvio to 1 makes each test's first expected line
        // begin with 00000001.
        Enviadas.clear();
        Sons.clear();
        Sessao.SeqEnvio = 1;
    }
    QString Status() const { return FrLogin->Status->text(); }
    QString Dono(int t) const { return EstadoJogo.Pais(t).Dono; }
    QString Exercitos(int t) const { return EstadoJogo.Pais(t).Exercitos; }
    QString Marca(int t) const { return EstadoJogo.Pais(t).Marca; }
};

} // namespace

// A Partida-family code from CodigosEntrada that has no handler fails, and the code is printed
// with the failure.
TEST_F(TratadoresPartida, TodoCodigoDaPartidaTemTratador)
{
    for (const TCodigoEntrada& c : CodigosEntrada())
        if (c.Familia == TFamilia::Partida) {
            EXPECT_TRUE(TemTratador(c.Codigo)) << c.Codigo;
        }
}

TEST_F(TratadoresPartida, IniParSentaOsJogadores)
{
    struct Caso {
        const char* Proprio;
        std::vector<std::pair<char, QString>> Assentos;
        int MinhaCor;
        const char* Fundo;
    };
    const QString fabio = QString::fromUtf8("Fábio");
    // The cases cover an exact match and another player's nick. A match differing only in case is
    // refused (MinhaCor 0, grey #808080). The last two are an accented nick and a nick whose
    // padding holds a tab, which still matches after trimming.
    const Caso casos[] = {
        {"Ana", {{'2', "Bia"}, {'4', "Ana"}}, 4, "#000000"},
        {"Ana", {{'2', "Bia"}, {'4', "Caio"}}, 0, "#808080"},
        {"Ana", {{'2', "Bia"}, {'4', "ANA"}}, 0, "#808080"},
        {"Fábio", {{'1', fabio}, {'3', "Bia"}}, 1, "#ffff00"},
        {"Ana", {{'6', "Ana\t  "}}, 6, "#ff0000"},
    };
    for (const Caso& c : casos) {
        // The user's own nick is read from the login field, so it is set before each IniPar.
        FrLogin->LgUsuario->setText(QString::fromUtf8(c.Proprio));
        Receber(IniPar(c.Assentos, '3'));
        EXPECT_EQ(EstadoJogo.MinhaCor, c.MinhaCor) << c.Proprio;
        EXPECT_EQ(FrMapa->Panel2->text(), QString::fromUtf8(c.Proprio));
        EXPECT_EQ(FrMapa->Panel2->palette().color(QPalette::Window).name(), QString::fromLatin1(c.Fundo)) << c.Proprio;
        // Colour character '4' names label Nome[3], and each label shows the nick trimmed of its
        // padding.
        for (const auto& [cor, nick] : c.Assentos)
            EXPECT_EQ(FrMapa->Nome[size_t(cor - '1')]->text(), nick.trimmed());
    }
    EXPECT_EQ(EstadoJogo.PesoPartida, 3);
    EXPECT_TRUE(FrMapa->isVisible());
    EXPECT_TRUE(EstadoJogo.PartidaComecou);
    EXPECT_TRUE(Sessao.EmPartida);
    // Nome[1] belongs to colour '2'. The first three cases set it, and the later ones leave it
    // out.
    EXPECT_EQ(FrMapa->Nome[1]->text(), "") << "names of an earlier start are cleared";
}

TEST_F(TratadoresPartida, IniParAbreOTabuleiroEPedeOMapa)
{
    // With BencaoAres set, the start also sends Bencao with the seat's colour after SolMap. Cartas
    // and MarcasPartida are filled first to show that the start resets them.
    EstadoJogo.BencaoAres = true;
    EstadoJogo.Cartas = "0743";
    EstadoJogo.MarcasPartida = "SSS";
    Receber(IniPar({{'5', "Ana"}}));
    EXPECT_EQ(Enviadas, (QStringList{"00000000SolMap G042", "00000001Bencao G042,5"}));
    EXPECT_EQ(EstadoJogo.Cartas, "");
    EXPECT_EQ(EstadoJogo.MarcasPartida, "NNN");
    EXPECT_EQ(FrMapa->windowTitle(), "Velmor - Jogo - v2.0");
    EXPECT_EQ(FrMapa->ADistribuir->text(), "---");

    // PartidaComecou is cleared first, so the last assertion shows that the refused IniPar did not
    // set it again.
    EstadoJogo.PartidaComecou = false;
    Receber(IniPar({{'7', "Ana"}}));
    EXPECT_EQ(Status(), QString::fromUtf8("Falha na Tradução de Mensagens"));
    EXPECT_FALSE(EstadoJogo.PartidaComecou) << "a colour outside the table changes nothing";
}

TEST_F(TratadoresPartida, MapJogDesenhaOTabuleiroInteiro)
{
    Receber(IniPar({{'1', "Ana"}}));
    // A mark placed before the map shows that MapJog resets marks to "0".
    EstadoJogo.Pais(5).Marca = "3";
    Receber(Mapa({{1, {1, 123}}, {2, {0, 7}}}));
    EXPECT_EQ(Dono(1), "1");
    EXPECT_EQ(Exercitos(1), "123");
    EXPECT_EQ(Exercitos(2), "007"); // kept as received
    EXPECT_EQ(Marca(5), "0");
    // The territory figure is checked only after PintarPendentes has run.
    FrMapa->PintarPendentes();
    EXPECT_FALSE(FrMapa->ImagemPais(42)->Figura().isNull());
    // Owners (t % 6) + 1, territory 1 given to colour 1 and 2 to nobody.
    const QStringList contagens{"08", "06", "06", "07", "07", "07"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(FrMapa->Territorios[i]->text(), contagens[int(i)]) << i;

    // 160 of the 168 body characters make only 40 territories. The map is refused whole, so
    // territory 1 keeps 123.
    Receber("MapJog " + Mapa().mid(7, 160)); // short: refused whole
    EXPECT_EQ(Exercitos(1), "123");
    // Colour 8 is outside the table. Territory 3 keeps its owner 4 (3 % 6 + 1), and the failure
    // status is shown.
    Receber(Mapa({{3, {8, 5}}}));
    EXPECT_EQ(Dono(3), "4");
    EXPECT_EQ(Status(), QString::fromUtf8("Falha na Tradução de Mensagens"));
}

TEST_F(TratadoresPartida, PodJogDaAVezUmaSoVez)
{
    Receber(IniPar({{'1', "Ana"}}));
    Receber(Mapa());
    // CartaDevida, a mark on territory 9 and a visible FrPrepara are set so the start of the turn
    // can be seen clearing each of them.
    EstadoJogo.CartaDevida = true;
    EstadoJogo.Pais(9).Marca = "2";
    FrPrepara->show();
    Enviadas.clear();
    Receber("PodJog 1");
    // The repeated PodJog 1 must not send a second AvaScr or play Suavez again.
    Receber("PodJog 1");
    EXPECT_EQ(Enviadas, QStringList{"00000002AvaScr G042"});
    EXPECT_EQ(Sons, QStringList{"Suavez"});
    EXPECT_TRUE(EstadoJogo.MinhaVez);
    EXPECT_FALSE(EstadoJogo.CartaDevida);
    EXPECT_EQ(Marca(9), "0");
    EXPECT_EQ(FrMapa->Jogando->Tag, 1);
    EXPECT_TRUE(FrMapa->tmrPlayTime->Ligado());
    EXPECT_FALSE(FrPrepara->isVisible());
    // Colour 4's turn clears MinhaVez and shows that colour's soldier image in Jogando.
    Receber("PodJog 4");
    EXPECT_FALSE(EstadoJogo.MinhaVez);
    EXPECT_EQ(FrMapa->Jogando->Caminho(), "imagens\\Soldado4.bmp");

    Enviadas.clear();
    EstadoJogo.Reentrando = true;
    Receber("PodJog 1"); // re-entering: the turn is the user's, the step comes with "EnvAca"
    EXPECT_TRUE(Enviadas.isEmpty());
    EXPECT_TRUE(EstadoJogo.MinhaVez);
    Receber("EnvAca PodAta");
    EXPECT_EQ(EstadoJogo.Fase, "PodAta");
    EXPECT_FALSE(EstadoJogo.Reentrando);
}

TEST_F(TratadoresPartida, DistribuicaoAteZeroAvancaSozinha)
{
    MinhaPartida();
    // TerDir gives 5 armies to place, and each DisEx2 subtracts its count: 5 − 3 = 2 sends
    // nothing, then 2 − 2 = 0 sends the single AvaScr.
    Receber("TerDir 05");
    EXPECT_EQ(EstadoJogo.Fase, "TerDir");
    EXPECT_EQ(FrMapa->Acao->toolTip(), QString::fromUtf8("Distribuindo Exércitos de Direito"));
    Receber("DisEx2 07,03");
    EXPECT_EQ(FrMapa->ADistribuir->text(), "02");
    EXPECT_TRUE(Enviadas.isEmpty());
    Receber("DisEx2 07,02");
    Receber("DisExe 07"); // more than was due: no second advance
    // Territory 7 started with 7 armies and received 3 + 2 + 1. Each of the three messages plays
    // one "Direito".
    EXPECT_EQ(Exercitos(7), "13");
    EXPECT_EQ(Marca(7), "1");
    EXPECT_EQ(FrMapa->ADistribuir->text(), "-01");
    EXPECT_EQ(Enviadas, QStringList{"00000001AvaScr G042"});
    EXPECT_EQ(Sons, (QStringList{"Direito", "Direito", "Direito"}));
    EXPECT_EQ(EstadoJogo.AvancosEnviados, 1);
}

TEST_F(TratadoresPartida, ContinentesUmAposOutro)
{
    MinhaPartida();
    // The list is read in four-character entries. The first, AM02, is requested at once with
    // DisCon, and the rest waits in ContinentesPendentes.
    Receber("TerCon AM02OC03");
    EXPECT_EQ(Enviadas, QStringList{"00000001DisCon G042,AM02"});
    EXPECT_EQ(EstadoJogo.ContinentesPendentes, "OC03");
    Receber("DisCon AM02");
    EXPECT_EQ(EstadoJogo.Fase, "DisCon");
    EXPECT_EQ(EstadoJogo.ContinenteAtual, "AM");
    // Only the continent's territories get mark "4": 6, 9, 11 and 13 do, 7 does not.
    for (const int t : {6, 9, 11, 13})
        EXPECT_EQ(Marca(t), "4") << t;
    EXPECT_EQ(Marca(7), "0");
    // Placing AM02's two armies requests the next pending entry, OC03.
    Receber("DisEx2 09,02");
    EXPECT_EQ(Marca(9), "4") << "a continent territory stays selectable";
    EXPECT_EQ(Enviadas.last(), "00000002DisCon G042,OC03");
    Receber("DisCon OC03");
    // OC03's three armies go one at a time. The third placement sends AvaScr because nothing is
    // left pending.
    Receber("DisEx2 07,01");
    Receber("DisExe 28");
    Receber("DisExe 28");
    EXPECT_EQ(Enviadas.last(), "00000003AvaScr G042");
    EXPECT_EQ(Enviadas.size(), 3);

    Enviadas.clear();
    // An empty TerCon sends AvaScr each time it arrives, even repeated.
    Receber("TerCon ");
    Receber("TerCon ");
    EXPECT_EQ(Enviadas, (QStringList{"00000004AvaScr G042", "00000005AvaScr G042"})) << "an empty list always advances";
    Receber("PodJog 2");
    Enviadas.clear();
    Receber("TerCon AS07");
    EXPECT_TRUE(Enviadas.isEmpty()) << "another player's continents";
}

TEST_F(TratadoresPartida, AlvoEAtacantes)
{
    MinhaPartida();
    Receber("PodAta");
    EXPECT_EQ(EstadoJogo.Fase, "PodAta");
    // Territory 12's owner is colour 12 % 6 + 1 = 1, the user's own colour, so AlvMar also sets
    // AlvoDefesa.
    Receber("AlvMar 12");
    EXPECT_EQ(EstadoJogo.AlvoAtaque, 12);
    EXPECT_EQ(EstadoJogo.CorAlvo, "1");
    EXPECT_EQ(EstadoJogo.AlvoDefesa, 12) << "territory 12 is the user's own (colour 1)";
    EXPECT_EQ(Marca(12), "3");
    Receber("AtaMar 04");
    EXPECT_EQ(Marca(4), "2");
    // The slots repeat territory 4, which shows that every filled slot is handled, duplicates
    // included.
    EstadoJogo.Atacantes = {4, 4, 26};
    Receber("AtaDes 04");
    EXPECT_EQ(Enviadas, (QStringList{"00000001MarAta G042,04", "00000002MarAta G042,04"}));
    // AlvDes sends one DesAta per non-zero slot in slot order, then clears the slots, AlvoAtaque
    // and CorAlvo.
    Receber("AlvDes 12");
    EXPECT_EQ(Enviadas.mid(2), (QStringList{"00000003DesAta G042,04", "00000004DesAta G042,04", "00000005DesAta G042,26"}));
    EXPECT_EQ(EstadoJogo.Atacantes, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(EstadoJogo.AlvoAtaque, 0);
    EXPECT_EQ(EstadoJogo.CorAlvo, "");
    EXPECT_EQ(Sons, (QStringList{"Atacado", "Andando", "Desmarca", "Desmarca"}));
}

TEST_F(TratadoresPartida, ResolverDadosComoOAtacante)
{
    struct Caso {
        const char* Ataque;
        const char* Defesa;
        int ExercitosAlvo;
        QStringList Esperadas;
    };
    // Dice are paired in order, and a tie goes to the defence. 65 against 66 loses both pairs,
    // with one VitDef charged to each attacker in turn, then ConAta. 65 against 54 wins both
    // pairs. With 2 armies on territory 12 that conquers it, sending VerObj with the target colour
    // 3 and one MovAta per attacker. With 3 armies one is left and ConAta follows. A single
    // defence die settles a single pair.
    const Caso casos[] = {
        {"65", "66", 3, {"VitDef G042,1,04", "VitDef G042,1,26", "ConAta G042"}},
        {"65", "54", 2, {"VitAta G042,1,12", "VitAta G042,1,12", "VerObj G042,3", "MovAta G042,04", "MovAta G042,26"}},
        {"65", "54", 3, {"VitAta G042,1,12", "VitAta G042,1,12", "ConAta G042"}},
        {"632", "5", 1, {"VitAta G042,1,12", "VerObj G042,3", "MovAta G042,04", "MovAta G042,26"}},
        {"61", "55", 1, {"VitAta G042,1,12", "VitDef G042,1,26"}}, // nothing more: more dice than armies
    };
    MinhaPartida();
    for (const Caso& c : casos) {
        // Every case resets the target, its colour, the attackers and the flags, because a
        // conquest in one case changes CartaDevida and imgSuper's Tag.
        EstadoJogo.AlvoAtaque = 12;
        EstadoJogo.Pais(12).Exercitos = QString::number(c.ExercitosAlvo);
        EstadoJogo.CorAlvo = "3";
        EstadoJogo.Atacantes = {4, 26, 0};
        EstadoJogo.ResultadoAtaque = c.Ataque;
        EstadoJogo.CartaDevida = false;
        FrMapa->imgSuper->Tag = 1;
        Enviadas.clear();
        Sessao.SeqEnvio = 1;
        Receber(QStringLiteral("DadDef ") + c.Defesa);
        QStringList esperadas;
        // The expected prefix is "0000" followed by i + 1 in four digits, so the first line gets
        // 00000001, matching the SeqEnvio reset above.
        for (int i = 0; i < c.Esperadas.size(); ++i)
            esperadas << QStringLiteral("0000%1").arg(i + 1, 4, 10, QLatin1Char('0')) + c.Esperadas[i];
        EXPECT_EQ(Enviadas, esperadas) << c.Ataque << " x " << c.Defesa;
        // A case counts as a conquest when it sends VerObj. Only then does CartaDevida become true
        // and imgSuper's Tag drop to 0.
        const bool conquista = c.Esperadas.contains("VerObj G042,3");
        EXPECT_EQ(EstadoJogo.CartaDevida, conquista);
        EXPECT_EQ(FrMapa->imgSuper->Tag, conquista ? 0 : 1);
    }
}

TEST_F(TratadoresPartida, DadosDeOutroJogadorSoSeMostram)
{
    Receber(IniPar({{'1', "Ana"}, {'2', "Bia"}}));
    Receber(Mapa());
    // Colour 2 has the turn, so the user is not the attacker and the dice below only update the
    // board.
    Receber("PodJog 2");
    Enviadas.clear();
    Receber("AlvMar 06"); // territory 6 is the user's (colour 1)
    EXPECT_EQ(EstadoJogo.AlvoDefesa, 6);
    Receber("JogDaA 2");
    EXPECT_EQ(FrMapa->CopoAta->Tag, 9);
    EXPECT_EQ(EstadoJogo.EsperaDadosAtaque, "**");
    // Two attack digits give DadosAtaque 2, the phase PodDef and a CopoAta Tag back at 0.
    Receber("DadAta 63");
    EXPECT_EQ(EstadoJogo.Fase, "PodDef");
    EXPECT_EQ(EstadoJogo.DadosAtaque, 2);
    EXPECT_EQ(FrMapa->CopoAta->Tag, 0);
    EXPECT_EQ(FrMapa->DadosAta[0]->Caminho(), Recursos::Dado(true, 6));
    EXPECT_EQ(FrMapa->DadosAta[1]->Caminho(), Recursos::Dado(true, 3));
    Receber("JogDaD 1");
    EXPECT_EQ(FrMapa->CopoDef->Tag, 0) << "the user's own defence cup is not started by the relay";
    // The user does not attack here, and DadDef sends nothing.
    Receber("DadDef 4");
    EXPECT_TRUE(Enviadas.isEmpty());
    // The digits 7 and 0 are refused: the status shows the failure and the first die keeps its 6.
    Receber("DadAta 70");
    EXPECT_EQ(Status(), QString::fromUtf8("Falha na Tradução de Mensagens"));
    EXPECT_EQ(FrMapa->DadosAta[0]->Caminho(), Recursos::Dado(true, 6));
}

TEST_F(TratadoresPartida, ConquistaComESemOPrimeiroAtacante)
{
    MinhaPartida();
    // Territory 12, colour 3 with 1 army, is taken by colour 1, the user. The first attacker, 4,
    // moves an army in with MovExe, its slot is cleared, and DadosAtaque drops from 2 to 1.
    EstadoJogo.Pais(12).Exercitos = "1";
    EstadoJogo.Pais(12).Dono = "3";
    EstadoJogo.Atacantes = {4, 26, 0};
    EstadoJogo.DadosAtaque = 2;
    Receber("VitAta 1,12");
    EXPECT_EQ(Dono(12), "1");
    EXPECT_EQ(Enviadas, QStringList{"00000001MovExe G042,04,12"});
    EXPECT_EQ(EstadoJogo.Atacantes, (std::array<int, 3>{0, 26, 0}));
    EXPECT_EQ(EstadoJogo.DadosAtaque, 1);

    Enviadas.clear();
    EstadoJogo.Pais(18).Exercitos = "1";
    EstadoJogo.Atacantes = {0, 0, 0};
    // With every slot empty, a conquest for colour 5 changes the owner and sends nothing.
    Receber("VitAta 5,18");
    EXPECT_EQ(Dono(18), "5");
    EXPECT_TRUE(Enviadas.isEmpty());

    EstadoJogo.Pais(20).Exercitos = "4";
    EstadoJogo.Fase = "JogDad";
    // Territory 20 holds 4 armies, so one loss leaves 3 and no conquest, and the phase returns
    // from JogDad to PodAta.
    Receber("VitAta 1,20");
    EXPECT_EQ(Exercitos(20), "3");
    EXPECT_EQ(EstadoJogo.Fase, "PodAta");
    Receber("VitDef 20");
    // VitDef 20 takes 3 down to 2. VitDef 0 changes nothing and plays no sound, so the list ends
    // with a single Defesa.
    Receber("VitDef 0");
    EXPECT_EQ(Exercitos(20), "2");
    EXPECT_EQ(Sons, (QStringList{"Ataque", "Ataque", "Ataque", "Defesa"}));
}

TEST_F(TratadoresPartida, MovAtaEMovimentos)
{
    MinhaPartida();
    EstadoJogo.Pais(12).Exercitos = "0";
    EstadoJogo.Atacantes = {0, 26, 0};
    // MovAta puts territory 4 into the first free slot, slot 0.
    Receber("MovAta 1,04");
    EXPECT_EQ(EstadoJogo.Atacantes, (std::array<int, 3>{4, 26, 0}));
    EXPECT_EQ(Marca(4), "4");
    EXPECT_EQ(Marca(12), "3");
    EXPECT_EQ(EstadoJogo.Fase, "MovAta");
    EstadoJogo.Atacantes = {4, 26, 30};
    Receber("MovAta 1,31");
    EXPECT_EQ(EstadoJogo.Atacantes, (std::array<int, 3>{4, 26, 30})) << "all slots used: unchanged";

    // Territory 4 had 4 armies and 12 had 0. MovExe moves one, leaving 3 and 1.
    Receber("MovExe 04,12");
    EXPECT_EQ(Exercitos(4), "3");
    EXPECT_EQ(Exercitos(12), "1");
    Receber("PodMov");
    EXPECT_EQ(EstadoJogo.Fase, "PodMov");
    EXPECT_EQ(Marca(12), "4");
    EXPECT_EQ(FrMapa->ExercitosPorClique(), 1);
    // Two armies move: 3 − 2 = 1 on territory 4 and 1 + 2 = 3 on 12.
    Receber("MovEx2 04,12,2");
    EXPECT_EQ(Exercitos(4), "1");
    EXPECT_EQ(Exercitos(12), "3");
    EXPECT_EQ(Marca(12), "4") << "the user's own moves keep their marks";

    // Once colour 3 has the turn, a move's origin gets mark "4" and its destination mark "3".
    Receber("PodJog 3");
    Receber("PodMov");
    Receber("MovEx2 02,14,1");
    EXPECT_EQ(Marca(2), "4");
    EXPECT_EQ(Marca(14), "3") << "another player's move is shown";
}

TEST_F(TratadoresPartida, RodadaTempoESaida)
{
    MinhaPartida();
    Receber("ProRod");
    Receber("ProRod");
    // Each ProRod adds one to the round, shown with three digits.
    EXPECT_EQ(FrMapa->NRodada->text(), "002");
    Receber("TemJog 12:34xx");
    // Only the first five characters of the TemJog text are shown.
    EXPECT_EQ(FrMapa->TempoJogo->text(), "12:34");
    Receber("JogDes Bia");
    // Bia sits at colour 3, so her lamp is Status[2].
    EXPECT_EQ(FrMapa->Status[2]->Caminho(), QString::fromLatin1(Recursos::ConexaoSaiu));
    FrMapa->Status[0]->Tag = 3;
    // An unseated nick and the user's own nick both leave the lamp's Tag as set just above.
    Receber("JogDes Ninguem");
    Receber("JogDes Ana");
    EXPECT_EQ(FrMapa->Status[0]->Tag, 3) << "the lamp's Tag is left alone";
}

TEST_F(TratadoresPartida, TerritorioForaDoMapaNaoMudaNada)
{
    MinhaPartida();
    Receber("PodAta");
    EstadoJogo.Atacantes = {4, 0, 0};
    EstadoJogo.AlvoAtaque = 12;
    // A copy of every territory, compared field by field after all the refused messages.
    const auto antes = EstadoJogo.Paises;
    Enviadas.clear();
    Sons.clear();
    // 43, 99, 00 and -1 are outside 1..42. Colour 9 in VitAta, and 7 or 0 in JogDaA and PodJog,
    // are outside the seats.
    const char* mensagens[] = {"DisExe 43", "DisExe 00", "DisEx2 43,01", "AlvMar 99", "AlvDes 43", "AtaMar 00",
        "AtaDes 43", "VitAta 1,43", "VitAta 9,12", "VitDef 43", "MovAta 1,43", "MovExe 01,43", "MovExe 43,01",
        "MovEx2 43,01,001", "MovEx2 01,-1,001", "JogDaA 7", "PodJog 7", "PodJog 0"};
    for (const char* m : mensagens) {
        // The status is cleared before each message, so a failure shown by an earlier one cannot
        // satisfy the check.
        FrLogin->Status->clear();
        Receber(QString::fromLatin1(m));
        EXPECT_EQ(Status(), QString::fromUtf8("Falha na Tradução de Mensagens")) << m;
    }
    for (int t = 1; t <= 42; ++t) {
        EXPECT_EQ(EstadoJogo.Pais(t).Dono, antes[size_t(t - 1)].Dono) << t;
        EXPECT_EQ(EstadoJogo.Pais(t).Exercitos, antes[size_t(t - 1)].Exercitos) << t;
        EXPECT_EQ(EstadoJogo.Pais(t).Marca, antes[size_t(t - 1)].Marca) << t;
    }
    EXPECT_TRUE(Enviadas.isEmpty());
    EXPECT_TRUE(Sons.isEmpty());
    // The refused PodJog 7 and PodJog 0 leave the turn with the user.
    EXPECT_TRUE(EstadoJogo.MinhaVez);
}
