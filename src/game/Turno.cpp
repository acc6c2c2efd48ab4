// The steps of a turn that the messages and the board share.
#include "game/Turno.h"

#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Texto.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"

namespace {

TEstadoJogo& E = EstadoJogo;

// Walks territories 1..42 and sets the mark on, and redraws, only those the condition picks. A
// plain function pointer takes only capture-free lambdas, so the value they compare with arrives
// through arg.
void MarcarSe(bool (*condicao)(int t, const QString& arg), const QString& arg, const char* marca)
{
    for (int t = 1; t <= NumeroTerritorios; ++t)
        if (condicao(t, arg)) {
            E.Pais(t).Marca = QString::fromLatin1(marca);
            FrMapa->RedesenharPais(t);
        }
}

} // namespace

void LimparMarcas()
{
    // Only territories that carry a mark are touched, so unmarked ones are not redrawn.
    MarcarSe([](int t, const QString&) { return E.Pais(t).Marca != QLatin1String("0"); }, {}, "0");
}

void MarcarContinente(const QString& codigo)
{
    // Mark "4" goes to every territory whose two-letter continent code equals the given code.
    MarcarSe([](int t, const QString& c) { return E.Pais(t).Continente == c; }, codigo, "4");
}

void MarcarMeusPaises()
{
    MarcarSe([](int t, const QString&) { return DonoDe(t) == E.MinhaCor; }, {}, "4");
}

void LiberarFase()
{
    // Drops the leading '*' and keeps at most six characters after it. For example, "*TemTro"
    // becomes "TemTro".
    if (E.Fase.startsWith(QLatin1Char('*')))
        E.Fase = E.Fase.mid(1, 6);
}

void AvancarEtapa()
{
    EnviarMensagem(QStringLiteral("AvaScr"), {E.JogoAtual});
    // Counts every advance sent, so the caller can tell whether this step was already ended.
    ++E.AvancosEnviados;
}

void ResolverDados(const QString& ataque, const QString& defesa)
{
    const QString g = E.JogoAtual;
    const QString cor = QString::number(E.MinhaCor);
    // Only as many dice are compared as the shorter string holds.
    const int comparacoes = int(std::min(ataque.size(), defesa.size()));
    const int antes = ExercitosDe(E.AlvoAtaque);
    int vitorias = 0;
    for (int p = 0; p < comparacoes; ++p) {
        // Digits compare as characters; a tie goes to the defender.
        if (ataque[p] > defesa[p]) {
            EnviarMensagem(QStringLiteral("VitAta"), {g, cor, FormatarDoisDigitos(E.AlvoAtaque)});
            ++vitorias;
        } else {
            // The loss is charged to the attacking territory of the same position. Positions past
            // the third report territory 0.
            const int atacante = p < 3 ? E.Atacantes[size_t(p)] : 0;
            EnviarMensagem(QStringLiteral("VitDef"), {g, cor, FormatarDoisDigitos(atacante)});
        }
    }
    // Conquest happens when every defence die lost and the wins equal the armies the target had.
    // For example, attack "65", defence "41" and a target with 2 armies give 2 wins, so the target
    // is conquered.
    if (defesa.size() == vitorias && antes == vitorias) {
        E.CartaDevida = true;
        EnviarMensagem(QStringLiteral("VerObj"), {g, E.CorAlvo});
        FrMapa->CopoAta->Carregar(Recursos::Copo(true, 2));
        FrMapa->imgSuper->Tag = 0;
        FrMapa->imgSuper->Carregar(QString::fromUtf8(Recursos::SuperAtaqueDesligado));
        // A move request is sent for each attacking territory that is set, that is, each one that
        // is not 0.
        for (const int atacante : E.Atacantes)
            if (atacante != 0)
                EnviarMensagem(QStringLiteral("MovAta"), {g, FormatarDoisDigitos(atacante)});
    }
    // When the wins fall short of the target's armies, the battle continues and the attack cup is
    // reset.
    if (antes != vitorias) {
        EnviarMensagem(QStringLiteral("ConAta"), {g});
        FrMapa->CopoAta->Carregar(Recursos::Copo(true, 0));
    }
}
