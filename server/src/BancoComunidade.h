// The community's tables in the accounts database: friends, countries, finished games, missions and medals.
#pragma once

#include "Contas.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// Honour a war medal gives, by class: bronze (3rd), silver (2nd), gold (1st).
inline constexpr int HonraPorMedalha[] = {10, 20, 30};

/// A member's role in his country.
enum class TPapel { Seguidor = 0, Capitao = 1, Lider = 2 };

struct TDadosPais {
    QString Codigo; ///< the territory's two digits, as the login answer and "LidAtu" send it
    QString Nome;
    int Vitorias = 0;
    int Partidas = 0;
    int Desercoes = 0;
    int Membros = 0;
    QString Lider; ///< the leader's nick; empty when the country has none
};

struct TIntegrante {
    qint64 Conta = 0;
    QString Nick;
    int Pontos = 0;
    TPapel Papel = TPapel::Seguidor;
};

struct TMedalhas {
    int Honra = 0;
    int Bronze = 0;
    int Prata = 0;
    int Ouro = 0;
};

/// One line of the honour or duel rankings.
struct TLinhaRanking {
    QString Nick;
    int Valor = 0;
    int Vitorias = 0;
};

/// One player's part in one finished game, as stored.
struct TPartidaJogada {
    qint64 Conta = 0;
    int Tipo = 0; ///< 0 normal, 1 duel 1x1, 2 and 3 team duels
    bool Venceu = false;
    bool Abandonou = false;
    int Pontos = 0;
    QStringList Registros; ///< the mission records of that game
};

class TBancoComunidade {
public:
    /// Adds the community's tables and columns to the accounts database when they are missing
    /// (so an older file keeps its accounts), and seeds the countries once.
    explicit TBancoComunidade(TBancoContas& contas, qint64 agora);

    bool Pronto() const { return FPronto; }

    // Friends.
    QList<qint64> Amigos(qint64 dono) const;      ///< sorted by nick
    QList<qint64> QuemTemComoAmigo(qint64 amigo) const;
    int ContarAmigos(qint64 dono) const;
    bool IncluirAmigo(qint64 dono, qint64 amigo); ///< false when already there
    bool ExcluirAmigo(qint64 dono, qint64 amigo); ///< false when not there
    qint64 VistoEm(qint64 conta) const;
    bool MarcarVisto(qint64 conta, qint64 quando);

    // Countries.
    /// Every country in ranking order: victories, games, members, then name.
    std::vector<TDadosPais> Paises() const;
    std::optional<TDadosPais> PaisPorNome(const QString& nome) const;
    std::optional<TDadosPais> PaisPorCodigo(const QString& codigo) const;
    /// The members, leader first, then captains, then by points.
    std::vector<TIntegrante> Integrantes(const QString& codigo) const;
    TPapel PapelDe(qint64 conta) const;
    /// Joins a country as a follower; false when he already has one.
    bool Juntar(qint64 conta, const QString& codigo);
    bool DefinirPapel(qint64 conta, TPapel papel);
    /// Leaves his country; a leaving leader hands over to the best captain (or follower).
    /// The new leader's account, 0 when none.
    std::optional<qint64> Sair(qint64 conta);

    // Finished games.
    /// Stores one player's game and adds it to his country's figures, in one transaction; the id.
    std::optional<qint64> RegistrarPartida(const TPartidaJogada& partida, qint64 quando);
    /// The records of his games stored after the game `aposId`.
    QStringList RegistrosApos(qint64 conta, qint64 aposId) const;
    qint64 UltimaPartida() const;
    /// Players with duel games, by duel points, then duel victories.
    std::vector<TLinhaRanking> RankingDuelos(int limite) const;

    // Missions and medals.
    TMedalhas Medalhas(qint64 conta) const;
    qint64 MissaoApos(qint64 conta) const;
    bool DefinirMissao(qint64 conta, const QString& padrao, qint64 aposPartida);
    /// Clears the mission and adds a medal (1 bronze, 2 silver, 3 gold) and honour, in one transaction.
    bool CumprirMissao(qint64 conta, int medalha, int honra);
    int PosicaoHonra(qint64 conta) const;
    std::vector<TLinhaRanking> RankingHonra(int limite) const;
    /// The accounts with the most points: nick and points.
    std::vector<TLinhaRanking> RankingPontos(int limite) const;

private:
    bool CriarEsquema();
    bool Semear(qint64 agora);
    TBancoContas& FContas;
    bool FPronto = false;
};
