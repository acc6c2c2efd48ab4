// The dice: the throws, the shaking cups and rolling dice on the board's tick, the super attack
// that replays the recorded attack, and the turn clock.
#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Pausas.h"
#include "app/Recursos.h"
#include "app/Sorteio.h"
#include "app/Texto.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Regras.h"
#include "media/Som.h"

#include <memory>

namespace {

// A short alias for the global game state shared by the dice handlers.
TEstadoJogo& E = EstadoJogo;

QString Jogo()
{
    return E.JogoAtual;
}

/// A throw requested: the cup starts shaking on the next tick.
constexpr int CopoPedido = 9;
/// The die counter climbs while the cup shakes, up to this; then the dice roll this many ticks more.
constexpr int FimDoChacoalhar = 20;
// When the shaking ends, the first die's Tag is set to this, and each roll tick takes one off, so
// the dice show ten random faces before the result.
constexpr int TiquesRolando = 10;
// The pause between replay steps, and after the last line before the throw.
constexpr int PassoSuperAtaqueMs = 100;

} // namespace

void TFrMapa::LancarDadosAtaque()
{
    auto& vagas = E.Atacantes;
    // A nonzero cup Tag means a throw is already under way. A throw also needs a target, a first
    // attacker and the "PodAta" phase.
    if (CopoAta->Tag != 0 || E.AlvoAtaque == 0 || vagas[0] == 0 || E.Fase != QLatin1String("PodAta"))
        return;
    // The number of filled slots is the number of attack dice announced.
    const int quantos = int(std::count_if(vagas.begin(), vagas.end(), [](int s) { return s != 0; }));
    E.Fase = QStringLiteral("JogDad");
    EnviarMensagem(QStringLiteral("JogDaA"), {Jogo(), QString::number(quantos)});
    // Closes a gap in the middle slot so the filled slots sit at the front when RolarDadosAtaque
    // checks them in order.
    if (vagas[1] == 0 && vagas[2] != 0) {
        vagas[1] = vagas[2];
        vagas[2] = 0;
    }
    // A nonzero Tag makes AnimarCopo start shaking this cup on the next tick.
    CopoAta->Tag = CopoPedido;
}

void TFrMapa::LancarDadosDefesa()
{
    // Up to 3 defence dice. The count is kept as asterisks: a territory with 2 armies gives "**".
    const int quantos = std::min(ExercitosDe(E.AlvoDefesa), 3);
    E.EsperaDadosDefesa = QString(quantos, QLatin1Char('*'));
    E.Fase = QStringLiteral("JogDad");
    EnviarMensagem(QStringLiteral("JogDaD"), {Jogo(), QString::number(quantos)});
    CopoDef->Tag = CopoPedido;
}

void TFrMapa::CopoAtaClick()
{
    // While the super attack is on, it throws by itself.
    if (imgSuper->Tag == 1)
        return;
    // With no target set, the recorded attack log is replayed instead.
    if (E.AlvoAtaque != 0)
        LancarDadosAtaque();
    else
        RepetirAtaque();
}

void TFrMapa::CopoDefClick()
{
    if (E.AlvoDefesa != 0 && E.Fase == QLatin1String("PodDef"))
        LancarDadosDefesa();
}

void TFrMapa::DesligarSuperAtaque()
{
    imgSuper->Tag = 0;
    imgSuper->Carregar(QString::fromUtf8(Recursos::SuperAtaqueDesligado));
}

void TFrMapa::imgSuperClick()
{
    if (imgSuper->Tag == 1) {
        DesligarSuperAtaque();
        return;
    }
    imgSuper->Tag = 1;
    imgSuper->Carregar(QString::fromUtf8(Recursos::SuperAtaqueLigado));
    if (E.AlvoAtaque != 0)
        LancarDadosAtaque();
    else
        RepetirAtaque();
}

void TFrMapa::AnimarCopo(TImagem* copo, TImagem* dado, bool ataque)
{
    if (copo->Tag == 0)
        return;
    // Trace with the die Tag starting at 0: the cup goes 9 → 10, which resets to frame 1 and plays
    // the sound. The die goes up by 2 each tick and reaches 20 after ten ticks. On the next tick
    // the cup stops (0) and the die is set to roll ten times.
    ++copo->Tag;
    if (dado->Tag < FimDoChacoalhar) {
        dado->Tag += 2;
    } else {
        copo->Tag = 0;
        dado->Tag = TiquesRolando;
    }
    // Keeps the cup's frame in 1..9, and plays the sound once per cycle.
    if (copo->Tag == 10) {
        copo->Tag = 1;
        TocarSom(QStringLiteral("Copo"));
    }
    if (copo->Tag != 0)
        copo->Carregar(Recursos::Copo(ataque, copo->Tag));
}

void TFrMapa::RolarDadosAtaque()
{
    TImagem* primeiro = DadosAta[0];
    if (primeiro->Tag == 0)
        return;
    E.ResultadoAtaque.clear();
    for (int j = 0; j < 3; ++j) {
        TImagem* dado = DadosAta[size_t(j)];
        // A die is shown and rolled when its attacker slot is filled or when EsperaDadosAtaque is
        // longer than its index. Other dice are hidden.
        if (E.Atacantes[size_t(j)] != 0 || E.EsperaDadosAtaque.size() > j) {
            const int valor = Sorteio::Entre(1, 6);
            dado->Carregar(Recursos::Dado(true, valor));
            dado->show();
            E.ResultadoAtaque += QString::number(valor);
        } else {
            dado->hide();
        }
    }
    // The faces drawn on the final tick are the result passed through OrdenarDados and then sent.
    --primeiro->Tag;
    E.ResultadoAtaque = OrdenarDados(E.ResultadoAtaque);
    if (primeiro->Tag == 0) {
        // Only the player whose turn it is sends the attack result. The sound plays on every
        // client.
        if (E.MinhaVez)
            EnviarMensagem(QStringLiteral("DadAta"), {Jogo(), FormatarDoisDigitos(E.AlvoAtaque), E.ResultadoAtaque});
        TocarSom(QStringLiteral("Dados"));
    }
}

void TFrMapa::RolarDadosDefesa()
{
    TImagem* primeiro = DadosDef[0];
    if (primeiro->Tag == 0)
        return;
    E.ResultadoDefesa.clear();
    for (int j = 0; j < 3; ++j) {
        TImagem* dado = DadosDef[size_t(j)];
        // The first defence die always rolls, the second only with two or more asterisks, and the
        // third only with exactly three.
        const bool rola = j == 0 || (j == 1 && E.EsperaDadosDefesa.size() >= 2) || (j == 2 && E.EsperaDadosDefesa.size() == 3);
        if (!rola) {
            dado->hide();
            continue;
        }
        const int valor = Sorteio::Entre(1, 6);
        dado->Carregar(Recursos::Dado(false, valor));
        dado->show();
        E.ResultadoDefesa += QString::number(valor);
    }
    --primeiro->Tag;
    E.ResultadoDefesa = OrdenarDados(E.ResultadoDefesa);
    if (primeiro->Tag == 0 && E.AlvoDefesa != 0) {
        TocarSom(QStringLiteral("Dados"));
        EnviarMensagem(QStringLiteral("DadDef"), {Jogo(), FormatarDoisDigitos(E.AlvoDefesa), E.ResultadoDefesa});
    }
}

void TFrMapa::RepetirAtaque()
{
    // Shared through shared_ptr, because ExecutarComPausas runs the step lambdas after this method
    // has returned.
    struct TReplay {
        int Ultimo = 0;
        bool Marcou = false;
    };
    const auto replay = std::make_shared<TReplay>();
    std::vector<TPasso> passos;
    // Outside "PodAta", or outside the player's turn, only the final step is queued; it switches
    // the super attack off if it is on.
    if (E.Fase == QLatin1String("PodAta") && E.MinhaVez) {
        for (const QString& linha : RegistroAtaque())
            passos.push_back([this, linha, replay] {
                // Reads the two characters at offset 7, where AcrescentarRegistro puts the number:
                // "ALVO   12" gives 12.
                const int num = InteiroLeniente(linha.mid(7, 2));
                if (!TerritorioValido(num))
                    return;
                // Only enemy territories are targeted again. Attackers are marked again only if
                // they are own neighbours of the last replayed target. registrar is false, so the
                // log doesn't grow.
                if (linha.startsWith(QLatin1String("ALVO")) && DonoDe(num) != E.MinhaCor) {
                    EnviarMensagem(QStringLiteral("MarAlv"), {Jogo(), FormatarDoisDigitos(num)});
                    E.AlvoAtaque = num;
                    replay->Ultimo = num;
                }
                if (linha.startsWith(QLatin1String("ATAQUE")) && DonoDe(num) == E.MinhaCor && replay->Ultimo != 0
                    && SaoVizinhos(num, replay->Ultimo)) {
                    MarcarAtacante(num, false);
                    replay->Marcou = true;
                }
            });
    }
    // Each line waits 100 ms after it; the throw (or the switch going off) comes last.
    passos.push_back([this, replay] {
        if (replay->Marcou)
            LancarDadosAtaque();
        else if (imgSuper->Tag == 1)
            DesligarSuperAtaque();
    });
    ExecutarComPausas(this, PassoSuperAtaqueMs, std::move(passos));
}

void TFrMapa::tmrPlayTimeTimer()
{
    pbPlayTime->setValue(std::min(pbPlayTime->value() + 1, pbPlayTime->maximum()));
    // The bar grows with the clock: 45 of 90 ticks gives about 60 of 120 pixels.
    imBar->resize(ArredondarPar(pbPlayTime->value() / 90.0 * 120.0), imBar->height());
    // When the clock reaches 90 ticks, only the player whose turn it is reacts.
    if (pbPlayTime->value() != 90 || !E.MinhaVez)
        return;
    tmrPlayTime->DefinirLigado(false);
    if (E.CartaDevida)
        EnviarMensagem(QStringLiteral("RecCar"), {Jogo()});
    EnviarMensagem(QStringLiteral("TimeUp"), {Jogo()});
    E.Fase = QStringLiteral("Aguarde");
}

void TFrMapa::ImObjetivoClick()
{
    ImObjetivo->Carregar(QStringLiteral("Imagens\\Objetivo") + E.NumeroObjetivo + QStringLiteral(".bmp"));
    // A toggle. At 1 the objective picture loaded just above stays. At 0 it is replaced by
    // Objetivo(0).
    ImObjetivo->Tag = ImObjetivo->Tag == 1 ? 0 : 1;
    if (ImObjetivo->Tag == 0)
        ImObjetivo->Carregar(Recursos::Objetivo(0));
    TocarSom(QStringLiteral("Objetivo"));
}
