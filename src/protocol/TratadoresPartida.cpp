// Handlers of the game-play messages: the start, the map, the turns, the placing, the attacks with
// their dice, the conquests and the moves.
#include "app/Envio.h"
#include "app/Erros.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Texto.h"
#include "app/Windows1252.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "game/Turno.h"
#include "media/Som.h"
#include "protocol/Despacho.h"

#include <QApplication>

#include <array>

namespace {

using M = TMensagemRecebida;
// Short alias for the shared game state, used throughout this file.
TEstadoJogo& E = EstadoJogo;

QString Jogo()
{
    return E.JogoAtual;
}

/// A territory number from the wire: strict, and within the board; outside it the message is
/// refused before it changes anything.
int Territorio(const QString& texto)
{
    const int t = InteiroEstrito(texto);
    if (!TerritorioValido(t))
        throw EForaDaTabela(QStringLiteral("Território %1 fora do mapa").arg(texto));
    return t;
}

/// An owner colour from the wire: one digit 0..6.
QString CorDoFio(const QString& texto)
{
    // Accepts exactly one character from '0' to '6'; "7", "" and "01" all throw.
    if (texto.size() != 1 || texto[0] < QLatin1Char('0') || texto[0] > QLatin1Char('6'))
        throw EForaDaTabela(QStringLiteral("Cor \"%1\" fora da tabela").arg(texto));
    return texto;
}

/// Dice from the wire: up to three digits 1..6.
QString DadosDoFio(const QString& texto)
{
    // Every character must be a digit from '1' to '6'. An empty text passes, and MostrarDados
    // shows at most the first three.
    for (const QChar d : texto)
        if (d < QLatin1Char('1') || d > QLatin1Char('6'))
            throw EForaDaTabela(QStringLiteral("Dados \"%1\" fora da tabela").arg(texto));
    return texto;
}

void Redesenhar(int t)
{
    FrMapa->RedesenharPais(t);
}

void DefinirMarca(int t, const char* marca)
{
    E.Pais(t).Marca = QString::fromLatin1(marca);
}

/// The activity lamp of the owner of territory t.
void Atividade(int t)
{
    FrMapa->IconeStatus(DonoDe(t), QString::fromLatin1(Recursos::ConexaoAtividade), true);
}

void SomarExercitos(int t, int d)
{
    TPais& pais = E.Pais(t);
    // Rewrites the count through QString::number, so "005" minus 1 becomes "4", not "004"; the
    // comparison with "0" in VitAta relies on this form.
    pais.Exercitos = QString::number(InteiroEstrito(pais.Exercitos) + d);
}

void ZerarRelogio()
{
    FrMapa->pbPlayTime->setValue(0);
}

void DefinirADistribuir(const QString& texto)
{
    FrMapa->ADistribuir->setText(texto);
}

bool ADistribuirZerado()
{
    // This is a text comparison, so the counter counts as zero only when it reads exactly "00".
    return FrMapa->ADistribuir->text() == QLatin1String("00");
}

void LimparAtacantes()
{
    for (QLabel* atk : FrMapa->Atk)
        atk->clear();
}

/// Continent entries are four characters: the code, then the armies.
void PedirProximoContinente()
{
    // Sends the first four-character entry, for example "0103" from "01030402", and keeps the
    // rest, "0402"; mid(4, 24) keeps at most six further entries.
    EnviarMensagem(QStringLiteral("DisCon"), {Jogo(), E.ContinentesPendentes.left(4)});
    E.ContinentesPendentes = E.ContinentesPendentes.mid(4, 24);
}

void MostrarDados(TImagem* copo, TImagem* primeiro, std::array<TImagem*, 3> dados, const QString& texto, bool ataque)
{
    // Both tags are reset to 0 before the dice pictures are loaded.
    copo->Tag = 0;
    primeiro->Tag = 0;
    // Only the first three digits are shown; the pictures at positions beyond the text keep what
    // they showed before.
    for (int p = 0; p < std::min<int>(int(texto.size()), 3); ++p)
        dados[size_t(p)]->Carregar(Recursos::Dado(ataque, texto[p].digitValue()));
}

// ---- start ----

constexpr int InicioRegistros = 8;  // the seat records start at character 8 of the raw text
constexpr int TamanhoRegistro = 19; // colour digit + nick in 18 characters
constexpr int PosicaoPeso = 122;

struct TAssento {
    int Cor;
    QString Nick;
};

/// The six seat records of "IniPar", checked whole before anything changes.
std::array<TAssento, 6> LerAssentos(const QByteArray& bruto)
{
    std::array<TAssento, 6> assentos;
    for (int i = 0; i < 6; ++i) {
        // Record i starts at byte 7 + 19 i, so seat 0 covers bytes 7 to 25 and seat 5 covers bytes
        // 102 to 120.
        const QByteArray registro = bruto.mid(InicioRegistros - 1 + i * TamanhoRegistro, TamanhoRegistro);
        const int cor = InteiroEstrito(QString::fromLatin1(registro.left(1)));
        // Colour 0 is accepted here; later, only colours that CorValida accepts get a name label.
        if (cor < 0 || cor > NumeroCores)
            throw EForaDaTabela(QStringLiteral("Cor %1 fora da tabela").arg(cor));
        QByteArray nick = registro.mid(1);
        // Trailing spaces and control bytes that pad the 18-character nick are stripped before it
        // is decoded from Windows-1252.
        while (!nick.isEmpty() && static_cast<unsigned char>(nick.back()) <= ' ')
            nick.chop(1);
        assentos[size_t(i)] = {cor, DeWindows1252(nick)};
    }
    return assentos;
}

void SentarJogadores(const std::array<TAssento, 6>& assentos, int peso)
{
    E.PesoPartida = peso;
    // Every name label is cleared first, so names from a previous game do not remain.
    for (QLabel* nome : FrMapa->Nome)
        nome->clear();
    E.MinhaCor = 0;
    for (const TAssento& a : assentos) {
        if (a.Nick == NickProprio()) {
            E.MinhaCor = a.Cor;
            const QColor fundo = CorBGR(CorBGRDoExercito(a.Cor));
            // Colours 1 and 3 get black text on the army colour; the others get white text.
            const bool claro = a.Cor == 1 || a.Cor == 3;
            FrMapa->Panel2->setText(NickProprio());
            PintarRotulo(FrMapa->Panel2, claro ? QColor(Qt::black) : QColor(Qt::white), fundo);
        }
        if (CorValida(a.Cor))
            FrMapa->Nome[size_t(a.Cor - 1)]->setText(a.Nick);
    }
    // When the user holds no seat, MinMinhaCor stays 0 and the panel gets white text on grey.
    if (E.MinhaCor == 0) {
        FrMapa->Panel2->setText(NickProprio());
        PintarRotulo(FrMapa->Panel2, Qt::white, QColor(0x80, 0x80, 0x80));
    }
}

void IniPar(const M& m)
{
    // The seats and the weight at byte 121 (PosicaoPeso - 1), just after the last record, are
    // parsed before any state changes, so a bad record throws and leaves the game untouched.
    const std::array<TAssento, 6> assentos = LerAssentos(m.Bruto);
    const int peso = InteiroEstrito(QString::fromLatin1(m.Bruto.mid(PosicaoPeso - 1, 1)));
    E.PartidaComecou = true;
    Sessao.EmPartida = true;
    E.NumeroObjetivo = QStringLiteral("00");
    E.MarcasPartida = QStringLiteral("NNN");
    FrMapa->Abrir();
    SentarJogadores(assentos, peso);
    // With BencaoAres on, the user's colour is sent as soon as the seats are known; it is 0 when
    // the user has no seat.
    if (E.BencaoAres)
        EnviarMensagem(QStringLiteral("Bencao"), {Jogo(), QString::number(E.MinhaCor)});
    E.Cartas.clear();
}

void MapJog(const M& m)
{
    const QString mapa = m.Cortados();
    // The whole map is checked before any territory changes: owner 0..6, armies in three digits.
    if (mapa.size() < 4 * NumeroTerritorios)
        throw EForaDaTabela(QStringLiteral("Mapa incompleto"));
    for (int t = 1; t <= NumeroTerritorios; ++t) {
        // These two calls are made only for their checks, and their results are discarded.
        CorDoFio(mapa.mid(4 * t - 4, 1));
        InteiroEstrito(mapa.mid(4 * t - 3, 3));
    }
    for (int t = 1; t <= NumeroTerritorios; ++t) {
        TPais& pais = E.Pais(t);
        pais.Dono = mapa.mid(4 * t - 4, 1);
        pais.Exercitos = mapa.mid(4 * t - 3, 3);
        // Every territory's mark is reset to "0" when the map arrives.
        pais.Marca = QStringLiteral("0");
        Redesenhar(t);
    }
}

// ---- turns ----

void PodJog(const M& m)
{
    const QString texto = m.Cortados();
    const int cor = InteiroEstrito(texto);
    // A colour outside the table throws before the turn picture or the timer changes.
    if (!CorValida(cor))
        throw EForaDaTabela(QStringLiteral("Cor %1 fora da tabela").arg(cor));
    FrMapa->Jogando->Carregar(QStringLiteral("imagens\\Soldado") + texto + QStringLiteral(".bmp"));
    FrMapa->Jogando->Tag = cor;
    ZerarRelogio();
    FrMapa->tmrPlayTime->DefinirLigado(true);
    // The !MinhaVez guard means that a repeated PodJog for the user's colour plays the sound and
    // advances only once.
    if (cor == E.MinhaCor && !E.MinhaVez) {
        E.MinhaVez = true;
        // There is no automatic advance while re-entering a game or when an advance has already
        // been sent in this stage.
        if (!E.Reentrando && E.AvancosEnviados == 0)
            AvancarEtapa();
        TocarSom(QStringLiteral("Suavez"));
        E.CartaDevida = false;
        if (!QApplication::activeWindow())
            QApplication::alert(FrMapa, 1000);
    }
    // Any other colour ends the user's turn.
    if (cor != E.MinhaCor)
        E.MinhaVez = false;
    LimparMarcas();
    E.ContinenteAtual.clear();
    // The preparation window is closed once turns start.
    if (FrPrepara->isVisible())
        FrPrepara->close();
}

void EnvAca(const M& m)
{
    E.Fase = m.Cortados();
    E.Reentrando = false;
}

void TerDir(const M& m)
{
    FrMapa->DefinirAcao(Recursos::AcaoTDireito, QStringLiteral("Distribuindo Exércitos de Direito"));
    DefinirADistribuir(m.Cortados());
    E.Fase = QStringLiteral("TerDir");
    // Each new distribution stage resets AvancosEnviados, so AposDistribuir may advance again.
    E.AvancosEnviados = 0;
}

void TerCon(const M& m)
{
    const QString lista = m.Cortados();
    E.ContinentesPendentes.clear();
    E.AvancosEnviados = 0;
    // Only the player whose turn it is keeps the continent list; the others just reset it.
    if (!E.MinhaVez)
        return;
    if (lista.isEmpty()) {
        // An empty list means nothing is placed per continent, so the stage advances at once.
        AvancarEtapa();
        return;
    }
    E.ContinentesPendentes = lista;
    PedirProximoContinente();
}

void DisCon(const M& m)
{
    const QString g = m.Cortados();
    LimparMarcas();
    ZerarRelogio();
    // The first two characters are the continent code and the next two the armies to place,
    // matching the entries PedirProximoContinente sends.
    E.ContinenteAtual = g.left(2);
    MarcarContinente(E.ContinenteAtual);
    DefinirADistribuir(g.mid(2, 2));
    FrMapa->DefinirAcao(Recursos::AcaoTContinente, QStringLiteral("Territorios por Continente"));
    E.AvancosEnviados = 0;
    if (E.MinhaVez)
        E.Fase = QStringLiteral("DisCon");
}

void AtuQtd(const M& m)
{
    DefinirADistribuir(m.Cortados());
}

void AposDistribuir(int t)
{
    LiberarFase();
    if (E.Fase == QLatin1String("DisCon") && E.MinhaVez)
        DefinirMarca(t, "4");
    // An automatic advance needs the counter at "00", the user's turn and no advance sent yet; for
    // example, placing the last army of a "01" counter triggers it.
    const bool automatico = ADistribuirZerado() && E.MinhaVez && E.AvancosEnviados == 0;
    if (automatico && (E.Fase == QLatin1String("TerDir") || E.Fase == QLatin1String("DisTro")))
        AvancarEtapa();
    // In DisCon, the next pending continent is requested instead of advancing, until
    // ContinentesPendentes is empty.
    if (automatico && E.Fase == QLatin1String("DisCon")) {
        if (E.ContinentesPendentes.isEmpty())
            AvancarEtapa();
        else
            PedirProximoContinente();
    }
    TocarSom(QStringLiteral("Direito"));
}

void Distribuir(int t, int n)
{
    Atividade(t);
    ZerarRelogio();
    SomarExercitos(t, n);
    DefinirMarca(t, "1");
    // For example, a counter of "05" with n = 2 becomes 3, written back in two digits; this must
    // happen before AposDistribuir reads the counter.
    DefinirADistribuir(FormatarDoisDigitos(InteiroEstrito(FrMapa->ADistribuir->text()) - n));
    Redesenhar(t);
    AposDistribuir(t);
}

void DisExe(const M& m)
{
    Distribuir(Territorio(m.Cortados()), 1);
}

void DisEx2(const M& m)
{
    const int t = Territorio(m.Campo(1));
    const int n = InteiroEstrito(m.Campo(2));
    Distribuir(t, n);
}

// ---- attack ----

void PodAta(const M&)
{
    FrMapa->DefinirAcao(Recursos::AcaoAtacar, QStringLiteral("Atacando"));
    E.Fase = QStringLiteral("PodAta");
    ZerarRelogio();
    LimparMarcas();
    E.AlvoAtaque = 0;
    E.AlvoDefesa = 0;
    // All per-attack state is cleared, so nothing from the previous attack carries over.
    E.Atacantes = {0, 0, 0};
    E.DadosAtaque = 0;
    E.AvancosEnviados = 0;
    if (E.MinhaVez) {
        LimparAtacantes();
        // On the user's turn, an imgSuper tag of 1 makes RepetirAtaque run at once.
        if (FrMapa->imgSuper->Tag == 1)
            FrMapa->RepetirAtaque();
    }
}

void AlvMar(const M& m)
{
    const int t = Territorio(m.Cortados());
    Atividade(t);
    E.AlvoDefesa = 0;
    E.AlvoAtaque = 0;
    // AlvoAtaque is set only on the user's turn and AlvoDefesa only when the target belongs to the
    // user, so both can hold the same territory.
    if (E.MinhaVez)
        E.AlvoAtaque = t;
    if (DonoDe(t) == E.MinhaCor)
        E.AlvoDefesa = t;
    DefinirMarca(t, "3");
    Redesenhar(t);
    E.CorAlvo = E.Pais(t).Dono;
    // The user hears "Atacado" when their own territory is the target and "Alvo" otherwise.
    TocarSom(t == E.AlvoDefesa ? QStringLiteral("Atacado") : QStringLiteral("Alvo"));
}

void AlvDes(const M& m)
{
    const int t = Territorio(m.Cortados());
    Atividade(t);
    if (E.MinhaVez) {
        E.AlvoAtaque = 0;
        // On the user's turn, each attacker still in a slot is released with DesAta before the
        // slots are cleared.
        for (const int atacante : E.Atacantes)
            if (atacante != 0)
                EnviarMensagem(QStringLiteral("DesAta"), {Jogo(), FormatarDoisDigitos(atacante)});
        E.Atacantes = {0, 0, 0};
        LimparAtacantes();
    }
    DefinirMarca(t, "0");
    Redesenhar(t);
    TocarSom(QStringLiteral("Desmarca"));
    E.AlvoDefesa = 0;
    E.CorAlvo.clear();
}

void AtaMar(const M& m)
{
    const int t = Territorio(m.Cortados());
    Atividade(t);
    DefinirMarca(t, "2");
    Redesenhar(t);
    TocarSom(QStringLiteral("Andando"));
}

void AtaDes(const M& m)
{
    const int t = Territorio(m.Cortados());
    Atividade(t);
    DefinirMarca(t, "0");
    Redesenhar(t);
    TocarSom(QStringLiteral("Desmarca"));
    // On the user's turn, a territory that is unmarked while still in an attacker slot is sent
    // again with MarAta.
    if (E.MinhaVez)
        for (const int atacante : E.Atacantes)
            if (atacante == t)
                EnviarMensagem(QStringLiteral("MarAta"), {Jogo(), FormatarDoisDigitos(t)});
}

/// A die count from the wire: 1..3 (a cup shows at most three dice).
int QuantosDados(const QString& texto)
{
    const int n = InteiroEstrito(texto);
    if (n < 0 || n > 3)
        throw EForaDaTabela(QStringLiteral("%1 dados").arg(n));
    return n;
}

void JogDaA(const M& m)
{
    const int n = QuantosDados(m.Cortados());
    ZerarRelogio();
    // The expected dice are shown as asterisks; for example, 2 gives "**".
    E.EsperaDadosAtaque = QString(n, QLatin1Char('*'));
    if (!E.MinhaVez)
        FrMapa->CopoAta->Tag = 9;
}

void DadAta(const M& m)
{
    const QString d = DadosDoFio(m.Cortados());
    // DadosAtaque counts the dice received; for example, "645" gives 3.
    E.DadosAtaque = int(d.size());
    MostrarDados(FrMapa->CopoAta, FrMapa->DadosAta[0], FrMapa->DadosAta, d, true);
    if (!E.MinhaVez) {
        TocarSom(QStringLiteral("Dados"));
        // A defender who is watching, with AlvoDefesa set, moves to the PodDef phase after seeing
        // the attack dice.
        if (E.AlvoDefesa != 0)
            E.Fase = QStringLiteral("PodDef");
    }
}

void JogDaD(const M& m)
{
    const int n = QuantosDados(m.Cortados());
    E.EsperaDadosDefesa = QString(n, QLatin1Char('*'));
    if (E.AlvoDefesa == 0)
        FrMapa->CopoDef->Tag = 9;
}

void DadDef(const M& m)
{
    const QString d = DadosDoFio(m.Cortados());
    MostrarDados(FrMapa->CopoDef, FrMapa->DadosDef[0], FrMapa->DadosDef, d, false);
    if (E.AlvoDefesa == 0)
        TocarSom(QStringLiteral("Dados"));
    if (E.MinhaVez)
        ResolverDados(E.ResultadoAtaque, d);
}

void VitAta(const M& m)
{
    const QString f = m.Cortados();
    // Field 1 is the new owner's colour and field 2 the defending territory; both are checked
    // before the army count changes.
    const QString cor = CorDoFio(CampoCSV(f, 1));
    const int t = Territorio(CampoCSV(f, 2));
    Atividade(t);
    SomarExercitos(t, -1);
    // If armies remain, the attack goes on. If none remain, the territory changes owner and, when
    // the first attacker slot is set, one army moves in with MovExe, the slot is freed and
    // DadosAtaque drops by one.
    if (E.Pais(t).Exercitos != QLatin1String("0")) {
        E.Fase = QStringLiteral("PodAta");
        LimparAtacantes();
    } else {
        E.Pais(t).Dono = cor;
        if (E.Atacantes[0] != 0) {
            EnviarMensagem(QStringLiteral("MovExe"), {Jogo(), FormatarDoisDigitos(E.Atacantes[0]), FormatarDoisDigitos(t)});
            E.Atacantes[0] = 0;
            --E.DadosAtaque;
        }
    }
    Redesenhar(t);
    TocarSom(QStringLiteral("Ataque"));
}

void VitDef(const M& m)
{
    // This parse is lenient: 0 means there is nothing to show, and any other value must be on the
    // map.
    const int t = InteiroLeniente(CampoCSV(m.Cortados(), 1));
    if (t == 0)
        return;
    if (!TerritorioValido(t))
        throw EForaDaTabela(QStringLiteral("Território %1 fora do mapa").arg(t));
    Atividade(t);
    SomarExercitos(t, -1);
    Redesenhar(t);
    TocarSom(QStringLiteral("Defesa"));
}

void MovAta(const M& m)
{
    const int t = Territorio(CampoCSV(m.Cortados(), 2));
    Atividade(t);
    DefinirMarca(t, "4");
    Redesenhar(t);
    // After a conquest, every territory with the text "0" as its army count is marked "3" again.
    for (int u = 1; u <= NumeroTerritorios; ++u)
        if (E.Pais(u).Exercitos == QLatin1String("0")) {
            DefinirMarca(u, "3");
            Redesenhar(u);
        }
    // The territory takes the first free attacker slot; when all three slots are taken, it is not
    // stored.
    for (int& slot : E.Atacantes)
        if (slot == 0) {
            slot = t;
            break;
        }
    if (E.MinhaVez)
        E.Fase = QStringLiteral("MovAta");
}

// ---- moves ----

bool MarcandoMovimento()
{
    // Compares the action's tooltip with the text PodMov passes to DefinirAcao, so marks are set
    // only for other players' moves.
    return FrMapa->Acao->toolTip() == QStringLiteral("Movimentar Exércitos") && !E.MinhaVez;
}

void Mover(int origem, int destino, int n)
{
    Atividade(origem);
    // The origin is decreased and redrawn before the destination is increased.
    SomarExercitos(origem, -n);
    LiberarFase();
    if (MarcandoMovimento())
        DefinirMarca(origem, "4");
    Redesenhar(origem);
    SomarExercitos(destino, n);
    if (MarcandoMovimento())
        DefinirMarca(destino, "3");
    Redesenhar(destino);
    TocarSom(QStringLiteral("Andando"));
}

void MovExe(const M& m)
{
    const QString f = m.Cortados();
    const int origem = Territorio(CampoCSV(f, 1));
    const int destino = Territorio(CampoCSV(f, 2));
    ZerarRelogio();
    Mover(origem, destino, 1);
}

void MovEx2(const M& m)
{
    const int origem = Territorio(m.Campo(1));
    const int destino = Territorio(m.Campo(2));
    // MovExe always moves one army, while MovEx2 takes the count from field 3 and resets the clock
    // after the move.
    const int n = InteiroEstrito(m.Campo(3));
    Mover(origem, destino, n);
    ZerarRelogio();
}

void PodMov(const M&)
{
    LimparMarcas();
    // Only on the user's turn is the selector set to 1, the user's territories marked and the move
    // origin and destination cleared.
    if (E.MinhaVez) {
        FrMapa->SeletorPara1();
        MarcarMeusPaises();
        E.Fase = QStringLiteral("PodMov");
        E.MovOrigem = 0;
        E.MovDestino = 0;
        E.AvancosEnviados = 0;
    }
    FrMapa->DefinirAcao(Recursos::AcaoMover, QStringLiteral("Movimentar Exércitos"));
}

void ProRod(const M&)
{
    // For example, "007" becomes "008"; the counter keeps three digits.
    FrMapa->NRodada->setText(FormatarDigitos(InteiroEstrito(FrMapa->NRodada->text()) + 1, 3));
}

void TemJog(const M& m)
{
    FrMapa->TempoJogo->setText(m.Cortados());
}

void JogDes(const M& m)
{
    // Ignored unless the game map is open.
    if (!Sessao.EmPartida || !FrMapa->isVisible())
        return;
    const QString nick = m.Cortados();
    // The seat is found through its name label, and the nick is compared exactly.
    for (int cor = 1; cor <= NumeroCores; ++cor)
        if (FrMapa->Nome[size_t(cor - 1)]->text() == nick)
            FrMapa->IconeStatus(cor, QString::fromLatin1(Recursos::ConexaoSaiu), false);
}

// Pairs each wire code with its handler; TratadoresPartida returns this table as a span.
constexpr auto Tratadores = std::to_array<TTratadorCodigo>({
    {"IniPar", IniPar}, {"MapJog", MapJog}, {"PodJog", PodJog}, {"EnvAca", EnvAca}, {"TerDir", TerDir},
    {"TerCon", TerCon}, {"DisCon", DisCon}, {"AtuQtd", AtuQtd}, {"DisExe", DisExe}, {"DisEx2", DisEx2},
    {"PodAta", PodAta}, {"AlvMar", AlvMar}, {"AlvDes", AlvDes}, {"AtaMar", AtaMar}, {"AtaDes", AtaDes},
    {"JogDaA", JogDaA}, {"DadAta", DadAta}, {"JogDaD", JogDaD}, {"DadDef", DadDef}, {"VitAta", VitAta},
    {"VitDef", VitDef}, {"MovAta", MovAta}, {"MovExe", MovExe}, {"MovEx2", MovEx2}, {"PodMov", PodMov},
    {"ProRod", ProRod}, {"TemJog", TemJog}, {"JogDes", JogDes},
});

} // namespace

std::span<const TTratadorCodigo> TratadoresPartida()
{
    return Tratadores;
}
