// The user's clicks on the board during his turn: placing, the attack's target and attackers, the
// moves after a conquest and of the move step, and the buttons that end a step.
#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Texto.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Troca.h"

namespace {

// A short alias for the global game state that every handler in this file reads and changes.
TEstadoJogo& E = EstadoJogo;

QString Jogo()
{
    return E.JogoAtual;
}

// Returns a reference, so callers can rewrite a territory's mark in place. The marks are the
// strings "1" to "4".
QString& Marca(int t)
{
    return E.Pais(t).Marca;
}

bool Fase(const char* codigo)
{
    return E.Fase == QLatin1String(codigo);
}

} // namespace

void TFrMapa::CliquePais(int n)
{
    // Clicks count only in the player's own turn, and never while the phase code starts with '*'.
    if (E.MinhaVez && !E.Fase.startsWith(QLatin1Char('*')))
        CliqueTerritorio(n);
}

void TFrMapa::Pais01MouseUp(Qt::MouseButton botao)
{
    // A right click on a territory acts as a click on the attack cup: it throws the dice or
    // replays the log.
    if (botao == Qt::RightButton)
        CopoAtaClick();
}

void TFrMapa::CliqueTerritorio(int n)
{
    // The phase checks below are separate ifs, not else-ifs, and aDistribuir is read once, before
    // any message is sent.
    const bool proprio = DonoDe(n) == E.MinhaCor;
    const QString aDistribuir = ADistribuir->text();
    // Placing stops when the count shows "00" or "--".
    if ((Fase("TerDir") || Fase("DisTro")) && proprio && aDistribuir != QLatin1String("00") && aDistribuir != QLatin1String("--"))
        EnviarDistribuicao(n);
    if (Fase("PodAta") && !proprio) {
        ThashBox->clear();
        CopoAta->Carregar(Recursos::Copo(true, 2));
        // With a target already set, a click on any enemy territory sends an unmark for the
        // current target, not for n. A second click is needed to mark the new one.
        if (E.AlvoAtaque != 0) {
            EnviarMensagem(QStringLiteral("DesAlv"), {Jogo(), FormatarDoisDigitos(E.AlvoAtaque)});
        } else {
            EnviarMensagem(QStringLiteral("MarAlv"), {Jogo(), FormatarDoisDigitos(n)});
            // "ALVO   " has seven characters, so the territory number sits at offset 7 on every
            // log line, where RepetirAtaque reads it.
            AcrescentarRegistro(QStringLiteral("ALVO   "), n);
        }
    }
    // An own territory next to the target becomes an attacker, and the choice is logged.
    if (Fase("PodAta") && proprio && E.AlvoAtaque != 0 && SaoVizinhos(n, E.AlvoAtaque))
        MarcarAtacante(n, true);
    if (Fase("MovAta") && Marca(n) == QLatin1String("4") && E.DadosAtaque > 0) {
        // One army per click, one per slot the territory filled; the first already followed the conquest.
        for (int& slot : E.Atacantes)
            if (slot == n) {
                // One army always stays behind. A territory with a single army keeps its slot, and
                // the loop still stops at the first match.
                if (ExercitosDe(n) > 1) {
                    slot = 0;
                    EnviarMensagem(QStringLiteral("MovExe"), {Jogo(), FormatarDoisDigitos(n), FormatarDoisDigitos(E.AlvoAtaque)});
                    --E.DadosAtaque;
                }
                break;
            }
    }
    // Sent only while the target's army text is not "0".
    if (Fase("MovAta") && Marca(n) == QLatin1String("3") && E.AlvoAtaque != 0
        && E.Pais(E.AlvoAtaque).Exercitos != QLatin1String("0"))
        EnviarMensagem(QStringLiteral("ConAta"), {Jogo()});
    if (Fase("DisCon") && Marca(n) == QLatin1String("4") && aDistribuir != QLatin1String("00"))
        EnviarDistribuicao(n);
    if (Fase("PodMov"))
        MoverNoPasso(n);
}

void TFrMapa::EnviarDistribuicao(int n)
{
    EnviarMensagem(QStringLiteral("DisEx2"),
        {Jogo(), QString::number(E.MinhaCor), FormatarDoisDigitos(n), FormatarDoisDigitos(ExercitosPorClique())});
}

void TFrMapa::MoverNoPasso(int n)
{
    // First the destination, then an origin next to it; each further click on the origin sends armies.
    const QString m = Marca(n);
    const bool tres = m == QLatin1String("3");
    const bool um = m == QLatin1String("1");
    const bool quatro = m == QLatin1String("4");
    const auto liberar = [this](int t) {
        if (Marca(t) == QLatin1String("3"))
            Marca(t) = QStringLiteral("4");
        RedesenharPais(t);
    };
    const auto liberarAmbos = [&] {
        Marca(E.MovOrigem) = QStringLiteral("4");
        RedesenharPais(E.MovOrigem);
        if (Marca(E.MovDestino) == QLatin1String("3"))
            Marca(E.MovDestino) = QStringLiteral("4");
        RedesenharPais(E.MovDestino);
        E.MovOrigem = 0;
        E.MovDestino = 0;
    };
    // A click on the destination (or on any territory marked "3" or "1") cancels the choice.
    // liberar turns only "3" back into "4", so a territory that has received armies keeps "1".
    if (E.MovDestino != 0 && (tres || um)) {
        E.MovDestino = 0;
        liberar(n);
        if (E.MovOrigem != 0) {
            Marca(E.MovOrigem) = QStringLiteral("4");
            RedesenharPais(E.MovOrigem);
            E.MovOrigem = 0;
        }
    } else if (E.MovDestino == 0 && (quatro || um)) {
        E.MovDestino = n;
        if (quatro)
            Marca(n) = QStringLiteral("3");
        RedesenharPais(n);
    } else if (E.MovOrigem != 0 && E.MovDestino != 0 && m == QLatin1String("2") && ExercitosDe(E.MovOrigem) > 1) {
        // One army stays at the origin: with 5 armies there and 10 per click, 4 are moved.
        const int quantos = std::min(ExercitosPorClique(), ExercitosDe(E.MovOrigem) - 1);
        // Marked "1", so later clicks on it count as clicks on a destination that already has
        // armies.
        Marca(E.MovDestino) = QStringLiteral("1");
        RedesenharPais(E.MovDestino);
        EnviarMensagem(QStringLiteral("MovEx2"),
            {Jogo(), FormatarDoisDigitos(E.MovOrigem), FormatarDoisDigitos(E.MovDestino), FormatarDigitos(quantos, 3)});
    } else if (E.MovOrigem != 0 && E.MovDestino != 0 && (tres || um)) {
        liberarAmbos();
    } else if (E.MovOrigem == 0 && E.MovDestino != 0 && quatro) {
        // A free territory that isn't next to the destination cancels the destination rather than
        // becoming the origin.
        if (SaoVizinhos(n, E.MovDestino)) {
            E.MovOrigem = n;
            Marca(n) = QStringLiteral("2");
            RedesenharPais(n);
        } else {
            if (Marca(E.MovDestino) == QLatin1String("3"))
                Marca(E.MovDestino) = QStringLiteral("4");
            RedesenharPais(E.MovDestino);
            E.MovDestino = 0;
        }
    } else if (E.MovOrigem != 0 && E.MovDestino != 0 && quatro) {
        liberarAmbos();
    }
}

void TFrMapa::AcrescentarRegistro(const QString& palavra, int territorio)
{
    ThashBox->appendPlainText(palavra + FormatarDoisDigitos(territorio));
}

QStringList TFrMapa::RegistroAtaque() const
{
    const QString texto = ThashBox->toPlainText();
    // ThashBox serves as the attack log. An empty log gives an empty list, not one empty line.
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void TFrMapa::MarcarAtacante(int n, bool registrar)
{
    auto& vagas = E.Atacantes;
    const auto anunciar = [&](const char* codigo, int t) {
        EnviarMensagem(QString::fromLatin1(codigo), {Jogo(), FormatarDoisDigitos(t)});
        if (registrar)
            AcrescentarRegistro(QStringLiteral("ATAQUE "), t);
    };
    // A territory takes up to k−1 slots, since one army stays home: 3 armies give 2 slots, and 1
    // army gives none, so nothing is sent.
    int k = std::min(ExercitosDe(n), 4);
    int livre = 0;
    // Scans from slot 3 down and stops at the first empty one, so livre ends up as the highest
    // free slot, or 0 if all three are taken.
    for (int i = 3; i >= 1 && livre == 0; --i)
        if (vagas[size_t(i - 1)] == 0)
            livre = i;
    for (size_t i = 0; i < vagas.size(); ++i)
        if (vagas[i] == n) {
            // A second click gives back one of its vagas; the others close the gap.
            anunciar("DesAta", n);
            // Shifts the later slots left and clears the last, so filled slots stay at the front.
            for (size_t j = i; j + 1 < vagas.size(); ++j)
                vagas[j] = vagas[j + 1];
            vagas[2] = 0;
            MostrarAtacantes();
            return;
        }
    if (livre == 0) {
        // All three are taken: the oldest choice gives way.
        anunciar("DesAta", vagas[0]);
        vagas = {vagas[1], vagas[2], 0};
    }
    k -= int(std::count(vagas.begin(), vagas.end(), n));
    if (k == 1)
        return;
    // Fills empty slots in order, up to k−1 of them. Any that don't fit are dropped.
    for (int vez = 0; vez < k - 1; ++vez)
        for (int& slot : vagas)
            if (slot == 0) {
                slot = n;
                break;
            }
    anunciar("MarAta", n);
    MostrarAtacantes();
}

void TFrMapa::MostrarAtacantes()
{
    for (size_t i = 0; i < Atk.size(); ++i) {
        const int t = E.Atacantes[i];
        // An empty slot (0) or an invalid territory shows an empty name.
        Atk[i]->setText(TerritorioValido(t) ? E.Pais(t).Nome.trimmed() : QString());
    }
}

void TFrMapa::Image2Click()
{
    if (!E.MinhaVez || !Fase("PodAta"))
        return;
    // A card that is due is asked for before the end of the step is announced.
    if (E.CartaDevida)
        EnviarMensagem(QStringLiteral("RecCar"), {Jogo()});
    EnviarMensagem(QStringLiteral("AvaScr"), {Jogo()});
    // Set at once, so the handlers that check for "PodAta" stop acting on further clicks.
    E.Fase = QStringLiteral("Aguarde");
}

void TFrMapa::Image3Click()
{
    if (!E.MinhaVez || !Fase("PodMov"))
        return;
    EnviarMensagem(QStringLiteral("AvaScr"), {Jogo()});
    E.Fase = QStringLiteral("Aguarde");
    // Only the end of the move step also clears MinhaVez, which ends the turn on this side.
    E.MinhaVez = false;
}

void TFrMapa::Image4Click()
{
    FrTroca->show();
}

void TFrMapa::Image5Click()
{
    // With five cards or more a trade is due.
    if (!E.MinhaVez || !Fase("TemTro") || E.Cartas.size() >= 10)
        return;
    // Announces the end of the trade step, unless the card count check above has returned first.
    EnviarMensagem(QStringLiteral("AvaScr"), {Jogo()});
    E.Fase = QStringLiteral("Aguarde");
}
