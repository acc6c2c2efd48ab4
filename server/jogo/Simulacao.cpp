// Carrying out computer players' decisions, and whole games of them.
#include "Simulacao.h"

#include <memory>

// Maps each decision onto the single game request of the same kind and returns that request's
// refusal text, or null when the game accepted it. Only Atacar needs two requests.
const char* ExecutarAcao(TPartida& p, int cor, const TAcao& a)
{
    switch (a.Tipo) {
    case TTipoAcao::Avancar: return p.Avancar(cor);
    case TTipoAcao::Trocar: return p.Trocar(cor, a.Cartas);
    case TTipoAcao::Continente: return p.EscolherContinente(cor, a.A);
    case TTipoAcao::Colocar: return p.Colocar(cor, a.A, a.N);
    case TTipoAcao::MarcarAlvo: return p.MarcarAlvo(cor, a.A);
    case TTipoAcao::DesmarcarAlvo: return p.DesmarcarAlvo(cor, a.A);
    case TTipoAcao::MarcarAtacante: return p.MarcarAtacante(cor, a.A);
    case TTipoAcao::Atacar:
        // The dice count is announced first. If that is refused, no dice are rolled and the
        // refusal is returned as it stands.
        if (const char* recusa = p.AnunciarAtaque(cor, a.N))
            return recusa;
        // The server's dice are thrown against the target the game currently holds, not against a
        // target taken from the decision.
        return p.LancarAtaque(cor, p.Alvo(), p.Rolar(a.N));
    case TTipoAcao::Seguir: return p.Seguir(cor, a.A, a.B);
    case TTipoAcao::Concluir: return p.ConcluirAtaque(cor);
    case TTipoAcao::Mover: return p.Mover(cor, a.A, a.B, a.N);
    }
    // Reached only when Tipo holds a value outside the listed enumerators.
    return "Ação desconhecida.";
}

void DefenderPeloServidor(TPartida& p)
{
    // Does nothing unless the battle is waiting for the defender's dice.
    if (p.Batalha() != TBatalha::Defesa)
        return;
    // The defender is the owner of the current target, and the game itself says how many dice he
    // must throw.
    const int defensor = p.Dono(p.Alvo());
    const int n = p.DadosDefesaDevidos();
    p.AnunciarDefesa(defensor, n);
    p.LancarDefesa(defensor, p.Alvo(), p.Rolar(n));
}

TFimSimulacao SimularPartida(const std::vector<TJogadorSimulado>& jogadores, TModo modo, std::uint64_t semente,
    bool verificar)
{
    // The order of `jogadores` becomes the turn order, while robots are indexed by colour, so each
    // Cor must be below 7. Robot i is seeded with semente*7919+i+1; for semente 2 the first robot
    // gets 15839.
    std::vector<int> ordem;
    std::array<std::unique_ptr<TRobo>, 7> robos;
    for (std::size_t i = 0; i < jogadores.size(); ++i) {
        ordem.push_back(jogadores[i].Cor);
        robos[jogadores[i].Cor] = std::make_unique<TRobo>(jogadores[i].Forca, semente * 7919 + i + 1);
    }
    TPartida partida(ordem, modo, semente);
    partida.RegistrarEventos = false;
    TFimSimulacao fim;
    // A game of computer players that runs this long has stalled.
    constexpr int RodadasMaximas = 600;
    constexpr long AcoesMaximas = 2'000'000;
    while (!partida.Terminada()) {
        const int cor = partida.Vez();
        const TAcao acao = robos[cor]->Decidir(partida, cor);
        if (const char* recusa = ExecutarAcao(partida, cor, acao)) {
            fim.Falha = QStringLiteral("ação recusada (%1, tipo %2, %3 %4 %5): %6")
                            .arg(cor).arg(int(acao.Tipo)).arg(acao.A).arg(acao.B).arg(acao.N).arg(QString::fromUtf8(recusa));
            break;
        }
        // After every accepted action, an attack left waiting for defence is thrown and resolved
        // at once, so the next Decidir always sees a settled board.
        if (partida.Batalha() == TBatalha::Defesa) {
            DefenderPeloServidor(partida);
            partida.ResolverBatalha();
        }
        ++fim.Acoes;
        if (verificar) {
            if (const QString erro = partida.VerificarInvariantes(); !erro.isEmpty()) {
                fim.Falha = erro;
                break;
            }
        }
        // Either cap ends the game as a failure, and the message names the round limit even when
        // the action count tripped it.
        if (partida.Rodada() > RodadasMaximas || fim.Acoes > AcoesMaximas) {
            fim.Falha = QStringLiteral("a partida não terminou em %1 rodadas").arg(RodadasMaximas);
            break;
        }
    }
    // Winner and rounds are read even after a failure or a stall.
    fim.Vencedor = partida.Vencedor();
    fim.Rodadas = partida.Rodada();
    return fim;
}
