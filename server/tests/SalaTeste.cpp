// Rooms and games on fake connections: the preparation, the start's fixed layout, whole games
// played through the protocol as the client plays them, and every refusal.
#include "Simulacao.h"
#include "apoio/LobbyFixture.h"
#include "app/Texto.h"

#include <random>

namespace {

QString Dois(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

class Salas : public TLobbyFixture {
protected:
    Salas()
    {
        Limites.PausaRoboMs = 0;
        Logica = std::make_unique<TLobby>(Banco, Limites, Relogio);
        Logica->Salas().Sementes = [this] { return ++Semente; };
    }

    /// A room created by Soldado with `robos` computer players; the id of the room.
    QString CriarComRobos(TCanalFalso* criador, const QStringList& comandos)
    {
        Pedir(criador, "CriJog Soldado,Brasil,SemSenha");
        const QString id = CampoCSV(criador->Com("JogCri").value(0).mid(7), 1);
        Pedir(criador, "SaiCha");
        Pedir(criador, "JogEnt Soldado," + id);
        for (const QString& c : comandos)
            Pedir(criador, "MsgJog " + id + "," + c);
        return id;
    }

    void Iniciar(TCanalFalso* criador, const QString& id, const QStringList& prontos)
    {
        for (const QString& p : prontos)
            Pedir(criador, "Pronto " + id + "," + p);
        Pedir(criador, "ExeSel " + id + ",123000");
        Ms += 60000; // the roulette
        Logica->Vigiar();
    }

    /// Soldado in seat 1, a Recruta in seat 2, Sargento in seat 3, the game begun; the room's id.
    QString DoisERecruta(TCanalFalso* a, TCanalFalso* b)
    {
        const QString g = CriarComRobos(a, {"/robo facil"});
        Pedir(b, "LogJog Brasil,SemSenha");
        Pedir(b, "JogEnt Sargento," + g);
        Pedir(a, "Pronto " + g + ",1");
        Pedir(b, "Pronto " + g + ",3");
        Pedir(a, "ExeSel " + g + ",123000");
        Ms += 60000;
        Logica->Vigiar();
        return g;
    }

    /// Soldado alone with five computer players, the game begun; the room's id.
    QString SozinhoComRobos(TCanalFalso* a)
    {
        const QString g = CriarComRobos(a, {"/robos"});
        Pedir(a, "Pronto " + g + ",1");
        Pedir(a, "ExeSel " + g + ",123456");
        Ms += 60000;
        Logica->Vigiar();
        return g;
    }

    const TPartida& Partida(const QString& id) { return *Logica->Salas().PartidaDa(id); }

    // One step of a seat played through the protocol, deciding as a computer player would and
    // answering as the client does (its own dice, its battle reports, the automatic moves).
    void JogarComoCliente(TCanalFalso* canal, const QString& g, int cor, TRobo& robo)
    {
        const TPartida& p = Partida(g);
        const QString c = QString::number(cor);
        if (p.Batalha() == TBatalha::Defesa && p.Dono(p.Alvo()) == cor) {
            const int n = p.DadosDefesaDevidos();
            Pedir(canal, "JogDaD " + g + "," + QString::number(n));
            Pedir(canal, "DadDef " + g + "," + Dois(p.Alvo()) + "," + Dados(n));
            return;
        }
        if (p.Vez() != cor)
            return;
        if (p.Batalha() == TBatalha::Resultados) {
            const TDados ataque = p.DadosAtaque();
            const TDados defesa = p.DadosDefesa();
            const int alvo = p.Alvo();
            const std::array<int, 3> vagas = p.Atacantes();
            const int antes = p.Exercitos(alvo);
            int vitorias = 0;
            for (int i = 0; i < std::min(ataque.N, defesa.N); ++i) {
                if (ataque.V[i] > defesa.V[i]) {
                    Pedir(canal, "VitAta " + g + "," + c + "," + Dois(alvo));
                    ++vitorias;
                } else {
                    Pedir(canal, "VitDef " + g + "," + c + "," + Dois(vagas[i]));
                }
            }
            if (vitorias == antes && defesa.N == vitorias) {
                Pedir(canal, "VerObj " + g + "," + c);
                for (int s : vagas)
                    if (s)
                        Pedir(canal, "MovAta " + g + "," + Dois(s));
                Pedir(canal, "MovExe " + g + "," + Dois(vagas[0]) + "," + Dois(alvo));
            } else if (vitorias != antes) {
                Pedir(canal, "ConAta " + g);
            }
            return;
        }
        const TAcao acao = robo.Decidir(p, cor);
        switch (acao.Tipo) {
        case TTipoAcao::Avancar: Pedir(canal, "AvaScr " + g); break;
        case TTipoAcao::Trocar: {
            QString cartas;
            for (int x : acao.Cartas)
                cartas += Dois(x);
            Pedir(canal, "TemTro " + g + "," + cartas + ",");
            break;
        }
        case TTipoAcao::Continente:
            Pedir(canal, "DisCon " + g + "," + MapaJogo().Codigo[acao.A] + Dois(MapaJogo().Bonus[acao.A]));
            break;
        case TTipoAcao::Colocar: Pedir(canal, "DisEx2 " + g + "," + c + "," + Dois(acao.A) + "," + Dois(acao.N)); break;
        case TTipoAcao::MarcarAlvo: Pedir(canal, "MarAlv " + g + "," + Dois(acao.A)); break;
        case TTipoAcao::DesmarcarAlvo: Pedir(canal, "DesAlv " + g + "," + Dois(acao.A)); break;
        case TTipoAcao::MarcarAtacante: Pedir(canal, "MarAta " + g + "," + Dois(acao.A)); break;
        case TTipoAcao::Atacar:
            Pedir(canal, "JogDaA " + g + "," + QString::number(acao.N));
            Pedir(canal, "DadAta " + g + "," + Dois(p.Alvo()) + "," + Dados(acao.N));
            break;
        case TTipoAcao::Seguir: Pedir(canal, "MovExe " + g + "," + Dois(acao.A) + "," + Dois(acao.B)); break;
        case TTipoAcao::Concluir: Pedir(canal, "ConAta " + g); break;
        case TTipoAcao::Mover:
            Pedir(canal, "MovEx2 " + g + "," + Dois(acao.A) + "," + Dois(acao.B) + "," + QStringLiteral("%1").arg(acao.N, 3, 10, QLatin1Char('0')));
            break;
        }
    }

    QString Dados(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QString::number(int(Sorte() % 6) + 1);
        std::sort(s.begin(), s.end(), std::greater<QChar>());
        return s;
    }

    std::uint64_t Semente = 0;
    std::mt19937_64 Sorte {7};
};

QStringList Recusas(const TCanalFalso* canal)
{
    return canal->Com("MsgJog Velmor,");
}

} // namespace

TEST_F(Salas, CriarSentarChamarRobosEIniciar)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* lobby = Entrar("Cabo");
    Esquecer();
    const QString g = CriarComRobos(a, {"/robo dificil", "/robo facil"});
    EXPECT_EQ(a->Com("JogCri"), QStringList{"JogCri " + g + ",Brasil,Soldado"});
    EXPECT_EQ(lobby->Com("JogAnd").value(0), "JogAnd 00Brasil              ");
    EXPECT_EQ(a->Com("EntJog"), (QStringList{"EntJog 1,Soldado,0,", "EntJog 2,General Azul,0,General",
                                    "EntJog 3,Recruta Branco,0,Recruta"}));
    EXPECT_TRUE(a->Com("MsgJog Velmor,").value(0).contains("/robo"));
    EXPECT_EQ(a->Com("Pronto").last(), "Pronto 211000");

    // A name in use; a second player enters with LogJog and sits in the first free seat.
    TCanalFalso* b = Entrar("Sargento");
    Pedir(b, "CriJog Sargento,brasil,SemSenha");
    EXPECT_EQ(b->Com("JogFal"), QStringList{"JogFal"});
    Pedir(b, "LogJog Brasil,1234");
    EXPECT_EQ(b->Com("EntFal"), QStringList{"EntFal"});
    Pedir(b, "LogJog Brasil,SemSenha");
    EXPECT_EQ(b->Com("JogCri"), QStringList{"JogCri " + g + ",Brasil,Soldado"}) << b->Enviadas.join(" | ").toStdString();
    Pedir(b, "JogEnt Sargento," + g);
    EXPECT_EQ(a->Com("EntJog").last(), "EntJog 4,Sargento,0,");
    Pedir(b, "MovJog " + g + ",6,Sargento");
    EXPECT_EQ(a->Com("MovJog").last(), "MovJog 6,Sargento,0,");
    // Only the creator picks the mode; the start waits for every person to be ready.
    Pedir(b, "GamMod " + g + ",1");
    EXPECT_TRUE(Recusas(b).last().contains("criou"));
    Pedir(a, "Pronto " + g + ",1");
    Pedir(a, "ExeSel " + g + ",123600");
    EXPECT_EQ(Recusas(a).last(), "MsgJog Velmor,Sargento ainda não está pronto.");
    Pedir(b, "Pronto " + g + ",6");
    EXPECT_EQ(a->Com("Pronto").last(), "Pronto 111001");
    Esquecer();
    Pedir(a, "ExeSel " + g + ",123600");
    ASSERT_EQ(a->Com("ValSor").size(), 1);
    Ms += 60000;
    Logica->Vigiar();

    const QString iniPar = b->Com("IniPar").value(0);
    ASSERT_EQ(iniPar.size(), 122);
    EXPECT_EQ(iniPar.mid(7, 19), "1Soldado           ");
    EXPECT_EQ(iniPar.mid(26, 19), "2General Azul      ");
    EXPECT_EQ(iniPar.mid(64, 19), "0                  ");
    EXPECT_EQ(iniPar.mid(102, 19), "6Sargento          ");
    EXPECT_EQ(iniPar.right(1), "4");
    const QString mapa = b->Com("MapJog").value(0);
    EXPECT_EQ(mapa.size(), 7 + 168);
    EXPECT_EQ(b->Com("MeuObj").size(), 1);
    EXPECT_EQ(lobby->Com("JogAnd").last(), "JogAnd 41Brasil              ");
    // Steps go to the whole room.
    EXPECT_FALSE(a->Com("PodJog").isEmpty());
    EXPECT_EQ(a->Com("PodJog").value(0), b->Com("PodJog").value(0));
}

// Two people and two computer players play whole games through the protocol; every request the
// clients send is accepted, the game ends with a victory, and the results are stored.
TEST_F(Salas, PartidasInteirasPeloProtocolo)
{
    for (int rodada = 0; rodada < 3; ++rodada) {
        TCanalFalso* a = Entrar("Soldado");
        TCanalFalso* b = Entrar("Sargento");
        const QString g = CriarComRobos(a, {"/robo", "/robo dificil"});
        Pedir(b, "LogJog Brasil,SemSenha");
        Pedir(b, "JogEnt Sargento," + g);
        Pedir(a, "Pronto " + g + ",1");
        Pedir(b, "Pronto " + g + ",4");
        const int partidasAntes = Banco.Buscar("Sargento")->Partidas;
        Pedir(a, "ExeSel " + g + ",123400");
        Ms += 60000;
        Logica->Vigiar();
        ASSERT_NE(Logica->Salas().PartidaDa(g), nullptr);
        TRobo ra(TForca::Veterano, 11 + rodada), rb(TForca::General, 12 + rodada);
        int passos = 0;
        while (!Partida(g).Terminada() && passos++ < 200000) {
            Esquecer();
            JogarComoCliente(a, g, 1, ra);
            JogarComoCliente(b, g, 4, rb);
            ASSERT_TRUE(Recusas(a).isEmpty() && Recusas(b).isEmpty())
                << Recusas(a).join(" | ").toStdString() << Recusas(b).join(" | ").toStdString();
            ASSERT_TRUE(Partida(g).VerificarInvariantes().isEmpty()) << Partida(g).VerificarInvariantes().toStdString();
        }
        ASSERT_TRUE(Partida(g).Terminada());
        const QString vit = a->Com("JogVit").value(0);
        ASSERT_FALSE(vit.isEmpty());
        EXPECT_EQ(CampoCSV(vit.mid(7), 3), QString::number(Partida(g).Vencedor()));
        EXPECT_EQ(CampoCSV(vit.mid(7), 5), "000000");
        EXPECT_EQ(Banco.Buscar("Sargento")->Partidas, partidasAntes + 1);
        // A request for a finished game is refused, and changes nothing.
        Esquecer();
        Pedir(a, "AvaScr " + g);
        EXPECT_EQ(Recusas(a), QStringList{"MsgJog Velmor,A partida já terminou."});
        Logica->Desconectou(a);
        Logica->Desconectou(b);
        EXPECT_EQ(Logica->Salas().Salas(), 0);
    }
}

// In the attack step of Soldado, with Sargento watching his turn: every bad request is refused to
// its sender alone and leaves the board as it was.
TEST_F(Salas, CadaPedidoErradoERecusadoSemEfeito)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* b = Entrar("Sargento");
    const QString g = DoisERecruta(a, b);
    TRobo ra(TForca::Veterano, 5), rb(TForca::Veterano, 6);
    // Play until Soldado may attack, with a target he can reach.
    for (int passos = 0; passos < 100000; ++passos) {
        const TPartida& p = Partida(g);
        if (p.Vez() == 1 && p.Etapa() == TEtapa::Ataque && p.Batalha() == TBatalha::Nenhuma && p.Alvo() == 0)
            break;
        JogarComoCliente(a, g, 1, ra);
        JogarComoCliente(b, g, 3, rb);
    }
    const TPartida& p = Partida(g);
    ASSERT_TRUE(p.Vez() == 1 && p.Etapa() == TEtapa::Ataque && !p.Terminada());
    // An own territory with two armies or more and a foreign neighbour, and a foreign territory far from it.
    int origem = 0, alvo = 0, longe = 0, alheio = 0;
    ParaCada(p.Territorios(1), [&](int o) {
        ParaCada(MapaJogo().Vizinhos[o] & ~p.Territorios(1), [&](int t) {
            if (!origem && p.Exercitos(o) >= 2) {
                origem = o;
                alvo = t;
            }
        });
    });
    ASSERT_TRUE(origem);
    for (int t = 1; t <= 42 && !longe; ++t)
        if (p.Dono(t) != 1 && !(MapaJogo().Vizinhos[t] & p.Territorios(1)))
            longe = t;
    for (int t = 1; t <= 42 && !alheio; ++t)
        if (p.Dono(t) != 1)
            alheio = t;
    const int dadosMaximos = std::min(3, p.Exercitos(origem) - 1);

    const auto mapa = [&] {
        QString s;
        for (int t = 1; t <= 42; ++t)
            s += QString::number(p.Dono(t)) + QString::number(p.Exercitos(t)) + ",";
        return s + QString::number(int(p.Etapa())) + QString::number(int(p.Batalha()));
    };
    const auto recusado = [&](TCanalFalso* quem, const QString& pedido, const char* motivo) {
        Esquecer();
        const QString antes = mapa();
        Pedir(quem, pedido);
        TCanalFalso* outro = quem == a ? b : a;
        EXPECT_EQ(quem->Enviadas.size(), 1) << pedido.toStdString();
        EXPECT_TRUE(quem->Enviadas.value(0).startsWith("MsgJog Velmor,")) << pedido.toStdString();
        EXPECT_TRUE(quem->Enviadas.value(0).contains(QString::fromUtf8(motivo)))
            << pedido.toStdString() << " -> " << quem->Enviadas.value(0).toStdString();
        EXPECT_TRUE(outro->Enviadas.isEmpty()) << pedido.toStdString();
        EXPECT_EQ(mapa(), antes) << pedido.toStdString();
    };
    recusado(b, "AvaScr " + g, "Não é a sua vez");
    recusado(b, "MarAlv " + g + "," + Dois(alheio), "Não é a sua vez");
    recusado(a, "DisEx2 " + g + ",1," + Dois(origem) + ",05", "etapa");
    recusado(a, "MovEx2 " + g + "," + Dois(origem) + "," + Dois(alvo) + ",001", "etapa");
    recusado(a, "MarAlv " + g + "," + Dois(origem), "seu");
    recusado(a, "MarAlv " + g + "," + Dois(longe), "fronteira");
    recusado(a, "MarAlv 9999," + Dois(alvo), "nessa sala");
    recusado(a, "JogDaA " + g + ",1", "Marque");
    Pedir(a, "MarAlv " + g + "," + Dois(alvo));
    ASSERT_EQ(p.Alvo(), alvo);
    recusado(a, "MarAta " + g + "," + Dois(longe), "seu");
    Pedir(a, "MarAta " + g + "," + Dois(origem));
    ASSERT_EQ(p.SlotsUsados(), dadosMaximos);
    recusado(a, "JogDaA " + g + "," + QString::number(dadosMaximos + 1), "dados");
    Pedir(a, "JogDaA " + g + "," + QString::number(dadosMaximos));
    const QString fora = dadosMaximos >= 2 ? QStringLiteral("16").left(dadosMaximos) : QStringLiteral("7");
    recusado(a, "DadAta " + g + "," + Dois(alvo) + "," + fora, "Dados inválidos");
    recusado(a, "DadAta " + g + "," + Dois(alvo) + "," + QString("6").repeated(dadosMaximos + 1), "Dados inválidos");
    // The attack dice all sixes: the attacker wins every comparison, so a defeat reported is false.
    Pedir(a, "DadAta " + g + "," + Dois(alvo) + "," + QString("6").repeated(dadosMaximos));
    if (p.Batalha() == TBatalha::Defesa && p.Dono(alvo) == 3) {
        recusado(b, "DadDef " + g + "," + Dois(alvo) + ",7", "Dados inválidos");
        Pedir(b, "JogDaD " + g + "," + QString::number(p.DadosDefesaDevidos()));
        Pedir(b, "DadDef " + g + "," + Dois(alvo) + "," + QString("5").repeated(p.DadosDefesaDevidos()));
    }
    ASSERT_EQ(p.Batalha(), TBatalha::Resultados);
    recusado(a, "VitDef " + g + ",1," + Dois(origem), "não confere");
    recusado(a, "VitAta " + g + ",1," + Dois(origem), "não confere");
    recusado(b, "VitAta " + g + ",3," + Dois(alvo), "Não é a sua vez");
}

TEST_F(Salas, QuemSaiEDadoAoComputadorEVoltaComReeJog)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* b = Entrar("Sargento");
    const QString g = DoisERecruta(a, b);
    Esquecer();
    Pedir(b, "JogDes Sargento," + g);
    EXPECT_EQ(a->Com("JogDes"), QStringList{"JogDes Sargento"});
    // An observer gets the board and then every action.
    TCanalFalso* c = Entrar("Cabo");
    Pedir(c, "EntSal Brasil,SemSenha,Cabo");
    EXPECT_EQ(c->Com("CodJog"), QStringList{"CodJog " + g});
    EXPECT_EQ(c->Com("IniPar").size(), 1);
    EXPECT_EQ(c->Com("MapJog").size(), 1);
    Pedir(c, "AvaScr " + g);
    EXPECT_EQ(Recusas(c).last(), "MsgJog Velmor,Quem assiste não joga.");
    // Soldado plays his turn out; meanwhile the computer plays Sargento's seat.
    TRobo ra(TForca::Veterano, 3);
    Esquecer();
    for (int i = 0; i < 400 && !Partida(g).Terminada(); ++i)
        JogarComoCliente(a, g, 1, ra);
    EXPECT_TRUE(Recusas(a).isEmpty()) << Recusas(a).join(" | ").toStdString();
    if (Partida(g).Terminada())
        return;
    Esquecer();
    Pedir(b, "ReeJog Brasil,SemSenha,Sargento");
    EXPECT_EQ(b->Com("CodJog"), QStringList{"CodJog " + g});
    EXPECT_EQ(b->Com("MeuObj").size(), 1);
    EXPECT_EQ(b->Com("RecCar").size(), Partida(g).Cartas(3).size());
    EXPECT_EQ(b->Com("EnvAca").size(), 1);
    EXPECT_EQ(a->Com("MsgJog Velmor,").last(), "MsgJog Velmor,Sargento voltou ao jogo.");

    // Everyone leaves a running game: it closes, and the one who had left before counts an abandonment.
    const int abandonos = Banco.Buscar("Soldado")->Abandonos;
    Pedir(a, "JogDes Soldado," + g);
    Pedir(b, "JogDes Sargento," + g);
    Pedir(c, "SaiSal Cabo");
    EXPECT_EQ(Logica->Salas().Salas(), 0);
    EXPECT_EQ(Banco.Buscar("Soldado")->Abandonos, abandonos + 1);
}

TEST_F(Salas, VezSilenciosaPassaNoLimite)
{
    TCanalFalso* a = Entrar("Soldado");
    const QString g = SozinhoComRobos(a);
    // Robots play until it is Soldado's turn; then he keeps silent.
    const TPartida& p = Partida(g);
    if (p.Terminada())
        return;
    ASSERT_EQ(p.Vez(), 1);
    const int rodada = p.Rodada();
    Esquecer();
    Ms += Limites.LimiteVezMs + 1;
    Logica->Vigiar();
    EXPECT_TRUE(p.Vez() != 1 || p.Rodada() > rodada || p.Terminada());
    EXPECT_TRUE(a->Com("MsgJog Velmor,").value(0).contains("sem tempo"));
}

TEST_F(Salas, ConexaoQueCaiDeixaAPartidaEsperandoAVolta)
{
    TCanalFalso* a = Entrar("Soldado");
    const QString g = SozinhoComRobos(a);
    if (Partida(g).Terminada())
        return;
    // The only person's connection drops: the game stands still and waits for him.
    const int rodada = Partida(g).Rodada();
    Logica->Desconectou(a);
    Ms += 60000;
    Logica->Vigiar();
    ASSERT_EQ(Logica->Salas().Salas(), 1);
    EXPECT_EQ(Partida(g).Rodada(), rodada);
    TCanalFalso* volta = Entrar("Soldado");
    Pedir(volta, "ReeJog Brasil,SemSenha,Soldado");
    EXPECT_EQ(volta->Com("CodJog"), QStringList{"CodJog " + g});

    // Dropped again and never back: the room closes after the wait, with his abandonment.
    const int abandonos = Banco.Buscar("Soldado")->Abandonos;
    Logica->Desconectou(volta);
    Ms += Limites.EsperaVoltaMs + 1;
    Logica->Vigiar();
    EXPECT_EQ(Logica->Salas().Salas(), 0);
    EXPECT_EQ(Banco.Buscar("Soldado")->Abandonos, abandonos + 1);
}

TEST_F(Salas, SegundoLoginDeQuemJogaDeixaOLugarComoQuemCaiu)
{
    TCanalFalso* a = Entrar("Soldado");
    const QString g = CriarComRobos(a, {"/robos"});
    Pedir(a, "Pronto " + g + ",1");
    Pedir(a, "ExeSel " + g + ",123456");
    Ms += 60000;
    Logica->Vigiar();
    if (Partida(g).Terminada())
        return;
    // The same account from elsewhere: the older connection is told and closed, and the room no
    // longer writes to it (the server deletes it right after).
    TCanalFalso* outra = Entrar("Soldado");
    EXPECT_EQ(a->Enviadas.last(), "DscIns");
    EXPECT_TRUE(a->Fechado);
    const qsizetype vistas = a->Enviadas.size();
    Ms += Limites.LimiteVezMs + 1;
    Logica->Vigiar();
    EXPECT_EQ(a->Enviadas.size(), vistas);
    Pedir(outra, "ReeJog Brasil,SemSenha,Soldado");
    EXPECT_EQ(outra->Com("CodJog"), QStringList{"CodJog " + g});
}
