// The game port's community requests: rankings, missions, friends and countries with their leaders.
#pragma once

#include "BancoComunidade.h"
#include "Canal.h"
#include "Contas.h"
#include "Pedido.h"
#include "Relogio.h"
#include "community/PadraoMissao.h"

#include <QHash>

#include <functional>
#include <span>

/// One player's part in one finished game, as the rooms report it when the game ends.
struct TResultadoPartida {
    qint64 Conta = 0;
    int Tipo = 0;           ///< 0 normal, 1 duel 1x1, 2 and 3 the team duels
    bool Venceu = false;    ///< his side won
    bool Abandonou = false; ///< he left the game before its end
    int Pontos = 0;         ///< the points the game gave him
    TFatosPartida Fatos;    ///< what the missions check: marks, weight, objective, territories held
};

/// One mission of the catalogue: its pattern (the first letter is its difficulty) and briefing.
struct TMissao {
    const char* Padrao;
    const char* Briefing;
};

/// The missions of a difficulty ("F", "M", "D"); empty for any other.
std::span<const TMissao> MissoesDe(const QString& dificuldade);

class TComunidade {
public:
    /// What the lobby knows about who is online.
    struct TPresenca {
        /// The connection of a logged-in account; nullptr when it is not online.
        std::function<ICanal*(qint64 conta)> Canal;
        /// Where an online account is ("No Chat", ...).
        std::function<QString(qint64 conta)> Local;
    };

    TComunidade(TBancoContas& contas, TRelogio relogio, TPresenca presenca);

    /// A community request of a logged-in account.
    void Recebeu(qint64 conta, ICanal* canal, const TPedido& pedido);
    /// The account logged in: the players who count him as a friend are told.
    void Entrou(qint64 conta);
    /// The account's session ended.
    void Saiu(qint64 conta);

    /// Called by the rooms when a game ends, once per player: stores what the missions, the duel
    /// ranking and the countries need. The account's own totals (points, games, victories,
    /// abandoned games) are the rooms' to write. False when it could not be stored.
    bool RegistrarPartida(const TResultadoPartida& resultado);

    TBancoComunidade& Banco() { return FBanco; }
    /// The mission picked for a new request; tests fix it.
    std::function<int(int quantas)> Sortear;

private:
    using TTratar = void (TComunidade::*)(const TConta&, ICanal*, const TPedido&);
    struct TConvite {
        qint64 Convidado;
        qint64 Lider;
        QString Pais; ///< the country's code
    };

    void Rankin(const TConta& c, ICanal* canal, const TPedido& p);
    void Ranki2(const TConta& c, ICanal* canal, const TPedido& p);
    void Missao(const TConta& c, ICanal* canal, const TPedido& p);
    void AmiLis(const TConta& c, ICanal* canal, const TPedido& p);
    void AmiPan(const TConta& c, ICanal* canal, const TPedido& p);
    void LidLis(const TConta& c, ICanal* canal, const TPedido& p);
    void LidDet(const TConta& c, ICanal* canal, const TPedido& p);
    void LidCon(const TConta& c, ICanal* canal, const TPedido& p);
    void LidExp(const TConta& c, ICanal* canal, const TPedido& p);
    void LidCom(const TConta& c, ICanal* canal, const TPedido& p);
    void LidAba(const TConta& c, ICanal* canal, const TPedido& p);
    void LidAce(const TConta& c, ICanal* canal, const TPedido& p);
    void LidNeg(const TConta& c, ICanal* canal, const TPedido& p);

    void EnviarMissao(const TConta& c, ICanal* canal, const QString& info);
    QString LinhaAmigo(qint64 amigo) const;
    QString LinhaIntegrante(const TIntegrante& i) const;
    /// The country a management request names, when the user leads it (or captains it, with `capitao`).
    std::optional<TDadosPais> PaisQueComanda(const TConta& c, ICanal* canal, const QString& nome, bool capitao,
        const QString& recusa);
    /// A line to the other online members of a country.
    void AosIntegrantes(const QString& codigo, qint64 exceto, const QString& linha);
    void Avisar(qint64 conta, const QString& texto);

    TBancoContas& FContas;
    TRelogio FRelogio;
    TPresenca FPresenca;
    TBancoComunidade FBanco;
    QList<TConvite> FConvites;
};
