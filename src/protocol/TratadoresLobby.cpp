// Handlers of the lobby messages (players, chat, games) and of the preparation room's messages.
#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Texto.h"
#include "community/BlackList.h"
#include "community/Login.h"
#include "community/Perfil.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "lobby/ChatMetal.h"
#include "media/Som.h"
#include "protocol/Despacho.h"

#include <QApplication>
#include <QScrollBar>

#include <array>
#include <cmath>

namespace {

using M = TMensagemRecebida;

// Passed as the rank argument of AdicionarMensagem for lines that come from the server rather than
// from a listed player.
constexpr int SemInsignia = 61;

/// Everything after the first comma of the field area: a chat text keeps its own commas.
QString TextoAposPrimeiraVirgula(const QString& campos)
{
    // For example, "Bia,oi, tudo bem" gives "oi, tudo bem", and a text with no comma gives an
    // empty string.
    const int virgula = campos.indexOf(QLatin1Char(','));
    return virgula < 0 ? QString() : campos.mid(virgula + 1);
}

/// Victories x 100 / games, rounded to the nearest (halves to even); "0" when it cannot be computed.
QString Percentual(const QString& vitorias, const QString& partidas)
{
    const std::optional<int> v = InteiroOpcional(vitorias);
    const std::optional<int> p = InteiroOpcional(partidas);
    // A missing or non-numeric count, or zero games, returns before the division, so nothing is
    // ever divided by zero.
    if (!v || !p || *p == 0)
        return QStringLiteral("0");
    // For example, 7 victories in 9 games gives 77.78 and so "78", while 1 in 8 gives exactly
    // 12.5, which nearbyint in the default rounding mode turns into "12".
    return QString::number(static_cast<long long>(std::nearbyint(double(*v) * 100.0 / double(*p))));
}

void LisJog(const M& m)
{
    // The player record holds: 1 rank, 2 user type, 3 nick, 4 points, 5 games, 6 abandons, 7
    // ranking and 8 victories; field 9 is passed on to AdicionarJogador.
    const int patente = InteiroEstrito(m.Campo(1));
    const int tipo = InteiroEstrito(m.Campo(2));
    const QString nick = m.Campo(3);
    // The user's own record is matched ignoring ASCII case, so an entry spelled with other
    // capitals still fills the profile.
    const bool proprio = IguaisIgnorandoCaixaAscii(nick, NickProprio());
    if (proprio) {
        // The greeting is written only while the label is empty, so later records for the same
        // user do not rewrite it.
        if (FrChat->lbBemVindo->text().isEmpty())
            FrChat->lbBemVindo->setText(QStringLiteral("Bem Vindo ao Velmor ") + NickProprio()
                + QStringLiteral(", é muito bom ver você aqui novamente."));
        Sessao.TipoUsuario = tipo;
        frPerfil->lbPartidas->setText(m.Campo(5));
        frPerfil->lbAbandonos->setText(m.Campo(6));
        frPerfil->lbPontos->setText(m.Campo(4));
        frPerfil->lbRanking->setText(m.Campo(7));
        frPerfil->lbVitorias->setText(m.Campo(8));
        // Reads back the two labels just filled, so the percentage matches what the profile shows.
        frPerfil->lbPercentual->setText(Percentual(frPerfil->lbVitorias->text(), frPerfil->lbPartidas->text()));
        // This handler only sets the multiplier and the moderator flag; it never clears them, so a
        // later record with another type leaves them as they were.
        if (tipo >= 4 && tipo <= 10)
            Sessao.MultiplicadorPontos = 2;
        if (tipo == 5 || tipo == 6 || tipo == 8 || tipo == 9)
            Sessao.Moderador = true;
    }
    // This check is made for every listed player, not only the user.
    if (tipo == 6 || tipo == 7 || tipo == 9)
        FrChat->MostrarRemoverMembro();
    // A list entry is added for every record, the user's own included.
    FrChat->AdicionarJogador(nick, m.Campo(4), m.Campo(7), patente, tipo, proprio, m.Campo(9));
}

void SaiJog(const M& m)
{
    FrChat->RemoverJogador(m.Cortados());
}

void EnvMsg(const M& m)
{
    // Public chat that arrives outside the lobby is dropped.
    if (!Sessao.NoLobby)
        return;
    const QString nick = m.Campo(1);
    const QString texto = TextoAposPrimeiraVirgula(m.Campos);
    // The exact nick "Velmor" is shown as a server line with SemInsignia. Any other sender gets
    // the rank the chat list holds for that nick, and the user's own lines differ only in the last
    // argument.
    if (nick == QLatin1String("Velmor"))
        FrChat->AdicionarMensagem(SemInsignia, QStringLiteral(" Velmor"), 2, 8, texto, 8);
    else
        FrChat->AdicionarMensagem(FrChat->PatenteDoJogador(nick), QLatin1Char(' ') + nick, 1, 6, texto,
            nick == NickProprio() ? 9 : 6);
}

void MsgPri(const M& m)
{
    // Private lines are dropped unless the lobby chat is on screen.
    if (!Sessao.NoLobby || !FrChat->isVisible())
        return;
    const QString nick = m.Campo(1);
    // Only field 3 is shown here, whereas EnvMsg keeps everything after the first comma.
    FrChat->AdicionarMensagem(FrChat->PatenteDoJogador(nick), QLatin1Char(' ') + nick, 1, 7, m.Campo(3), 7);
    // When the application has no active window, the chat window is flashed for 1000 ms.
    if (!QApplication::activeWindow())
        QApplication::alert(FrChat, 1000);
}

void SrvMsg(const M& m)
{
    if (Sessao.NoLobby && FrChat->isVisible())
        FrChat->AdicionarMensagem(SemInsignia, QStringLiteral(" Velmor"), 2, 8, m.Cortados(), 8);
}

void JogAnd(const M& m)
{
    FrChat->AdicionarJogo(m.Cortados());
}

void RetJog(const M& m)
{
    FrChat->RemoverJogo(m.Cortados());
}

void StatusDoLobby(const char* texto)
{
    FrChat->Status->setText(QString::fromUtf8(texto));
}

// Each failure only writes its fixed text into the lobby status line.
void JogFal(const M&) { StatusDoLobby("Jogo já existe. Escolha outro nome."); }
void EntFal(const M&) { StatusDoLobby("Não foi possível entrar no jogo !"); }
void ReeFal(const M&) { StatusDoLobby("Não foi possível reentrar no jogo !"); }
void JogNpr(const M&) { StatusDoLobby("Aguarde, jogo ainda não iniciado..."); }

// ---- the preparation room ----

void JogCri(const M& m)
{
    // The advance counter is reset for the new game before anything is sent.
    EstadoJogo.JogoAtual = m.Campo(1);
    EstadoJogo.AvancosEnviados = 0;
    // The user leaves the chat first, then asks to enter the created game with their nick and the
    // game code from field 1.
    EnviarMensagem(QStringLiteral("SaiCha"));
    EnviarMensagem(QStringLiteral("JogEnt"), {NickProprio(), EstadoJogo.JogoAtual});
    FrChat->hide();
    FrLogin->hide();
    Sessao.NaPreparacao = true;
    // The user is the creator only when field 3 equals their own nick exactly.
    EstadoJogo.SouCriador = m.Campo(3) == NickProprio();
    FrPrepara->show();
    FrPrepara->setWindowTitle(QStringLiteral("Velmor - Preparando Jogo ") + m.Campo(2));
}

void CodJog(const M& m)
{
    // Observers do not set the re-entry flag; EntJog clears it again once a seat is filled.
    EstadoJogo.JogoAtual = m.Cortados();
    if (!Sessao.Observador)
        EstadoJogo.Reentrando = true;
}

void EntJog(const M& m)
{
    const QString nick = m.Campo(2);
    QString lista = m.Campo(3);
    // TextoListaNegra turns the count in field 3 into display text; an empty field is passed on
    // unchanged.
    if (!lista.isEmpty())
        lista = TextoListaNegra(lista, nick);
    FrPrepara->PreencherLugar(InteiroLeniente(m.Campo(1)), nick, lista, m.Campo(4));
    EstadoJogo.Reentrando = false;
}

void AtuJog(const M& m)
{
    // Only the "Nome" update is handled; any other first field is ignored.
    if (m.Campo(1) == QLatin1String("Nome"))
        FrPrepara->PreencherLugar(InteiroLeniente(m.Campo(2)), m.Campo(3), m.Campo(4), m.Campo(5));
}

void MovJog(const M& m)
{
    const QString f = m.Cortados();
    const QString nick = CampoCSV(f, 2);
    // Every seat whose label already shows the nick is emptied before the new seat is filled, so a
    // moving player is not shown twice.
    for (int lugar = 1; lugar <= NumeroCores; ++lugar)
        if (FrPrepara->Jogador[size_t(lugar - 1)]->text() == nick)
            FrPrepara->PreencherLugar(lugar, {}, {}, {});
    // Field 1 is the seat and field 2 the nick; fields 3 and 4 go to PreencherLugar as they are.
    FrPrepara->PreencherLugar(InteiroLeniente(CampoCSV(f, 1)), nick, CampoCSV(f, 3), CampoCSV(f, 4));
    TocarSom(QStringLiteral("Andando"));
}

void SolJog(const M&)
{
    EnviarMensagem(QStringLiteral("SolJog"), {EstadoJogo.JogoAtual});
}

void MsgJog(const M& m)
{
    // For example, the fields "Bia,ok, vamos" give the line "Bia > ok, vamos".
    const QString linha = m.Campo(1) + QStringLiteral(" > ") + TextoAposPrimeiraVirgula(m.Campos);
    if (Sessao.NaPreparacao && FrPrepara->isVisible()) {
        AcrescentarLinha(FrPrepara->ChatInGame, linha);
    }
    // The same line can reach both windows. While the map's pause box is checked, the line is
    // queued in ChatPausado instead of being shown.
    if (Sessao.EmPartida && FrMapa->isVisible()) {
        if (FrMapa->cbPausaChat->isChecked())
            EstadoJogo.ChatPausado.append(linha);
        else
            AcrescentarLinha(FrMapa->ChatInGame, linha);
    }
}

void TocSom(const M& m)
{
    // Field 2 of the raw text is appended to the name, so "3" plays "Som_03".
    TocarSom(QStringLiteral("Som_0") + CampoCSV(m.Texto, 2));
}

void GamMod(const M& m)
{
    FrPrepara->DefinirModo(InteiroEstrito(m.Cortados()));
}

void TroTip(const M& m)
{
    const int cor = InteiroEstrito(m.Campo(1));
    // An invalid colour drops the message silently instead of throwing.
    if (!CorValida(cor))
        return;
    // Colour c uses index c - 1, both for the stored type and for the soldier pictures.
    EstadoJogo.TipoTropa[size_t(cor - 1)] = m.Campo(2);
    FrPrepara->Soldados[size_t(cor - 1)]->Carregar(Recursos::Tropa(cor, InteiroEstrito(m.Campo(2))));
}

void ValSor(const M& m)
{
    FrPrepara->GirarRoleta(InteiroEstrito(m.Cortados()));
}

void Pronto(const M& m)
{
    FrPrepara->MostrarEsferas(m.Cortados());
}

// Pairs each wire code with its handler; TratadoresLobby returns this table as a span.
constexpr auto Tratadores = std::to_array<TTratadorCodigo>({
    {"LisJog", LisJog}, {"SaiJog", SaiJog}, {"EnvMsg", EnvMsg}, {"MsgPri", MsgPri}, {"SrvMsg", SrvMsg},
    {"JogAnd", JogAnd}, {"RetJog", RetJog}, {"JogFal", JogFal}, {"EntFal", EntFal}, {"ReeFal", ReeFal},
    {"JogNpr", JogNpr}, {"JogCri", JogCri}, {"CodJog", CodJog}, {"EntJog", EntJog}, {"AtuJog", AtuJog},
    {"MovJog", MovJog}, {"SolJog", SolJog}, {"MsgJog", MsgJog}, {"TocSom", TocSom}, {"GamMod", GamMod},
    {"TroTip", TroTip}, {"ValSor", ValSor}, {"Pronto", Pronto},
});

} // namespace

QString TextoListaNegra(const QString& contagem, const QString& nick)
{
    // An empty or "0" count gives no text at all.
    if (contagem.isEmpty() || contagem == QLatin1String("0"))
        return {};
    QString texto = QStringLiteral("Em outras ") + contagem + QStringLiteral(" Lista(s)");
    // When the nick is in the user's own enemies list (ignoring ASCII case), the text names that
    // list: "1" means only that list, and "3" gives "Na sua Lista Negra e +2".
    for (int i = 0; i < frBlackList->lbInimigos->count(); ++i) {
        if (!IguaisIgnorandoCaixaAscii(frBlackList->lbInimigos->item(i)->text(), nick))
            continue;
        if (contagem == QLatin1String("1"))
            return QStringLiteral("Na sua Lista Negra");
        // A count that does not parse is taken as 1, which gives "+0".
        return QStringLiteral("Na sua Lista Negra e +") + QString::number(InteiroOpcional(contagem).value_or(1) - 1);
    }
    // For a nick not in the user's own list, "3" gives "Em outras 3 Lista(s)".
    return texto;
}

std::span<const TTratadorCodigo> TratadoresLobby()
{
    return Tratadores;
}
