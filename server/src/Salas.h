// The game rooms: seats, the preparation, the games themselves with their computer players,
// turn limits, leaving and coming back, observers, and the results kept in the database.
#pragma once

#include "Canal.h"
#include "Comunidade.h"
#include "Contas.h"
#include "Limites.h"
#include "Partida.h"
#include "Pedido.h"
#include "Relogio.h"
#include "Robo.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

/// What the rooms ask of the lobby.
struct TLigacaoLobby {
    std::function<void(const QString& entrada)> JogoNaLista; ///< a games-list entry, added or replaced
    std::function<void(const QString& nome)> JogoSaiuDaLista;
    std::function<void(qint64 conta)> ContaMudou;          ///< points and games changed
    /// One player's finished (or abandoned) game, for the missions, the duels and the countries.
    std::function<void(const TResultadoPartida& resultado)> PartidaRegistrada;
};

class TSalas {
public:
    TSalas(TBancoContas& banco, const TLimites& limites, TRelogio relogio, TLigacaoLobby lobby);
    ~TSalas();

    /// Whether the code belongs to the rooms.
    static bool Atende(const QString& codigo);
    /// One request of a logged-in connection.
    void Recebeu(ICanal* canal, const TConta& conta, const TPedido& pedido);
    /// The connection ended (or went back to the lobby without a word).
    void Desconectou(ICanal* canal);
    /// Runs what is due: computer players, server dice, turn limits, the end of the roulette.
    void Vigiar();
    /// The staff closes a room by name; false when there is none.
    bool Fechar(const QString& nome);

    /// The seed of each new game; the system's by default, fixed in tests.
    std::function<std::uint64_t()> Sementes;

    int Salas() const { return int(FSalas.size()); }
    /// The game of a room, for the tests that play it through the protocol; null before it starts.
    const TPartida* PartidaDa(const QString& id) const;

private:
    struct TLugar;
    struct TSala;
    using TTratar = void (TSalas::*)(TSala*, ICanal*, const TConta&, const TPedido&);
    struct TTratador {
        const char* Codigo;
        bool NaSala; ///< the first field names the room the sender is in
        TTratar Tratar;
    };
    static const TTratador* BuscarTratador(const QString& codigo);

    // Before the game.
    void CriJog(TSala*, ICanal*, const TConta&, const TPedido&);
    void LogJog(TSala*, ICanal*, const TConta&, const TPedido&);
    void JogEnt(TSala*, ICanal*, const TConta&, const TPedido&);
    void SolJog(TSala*, ICanal*, const TConta&, const TPedido&);
    void MovJog(TSala*, ICanal*, const TConta&, const TPedido&);
    void MsgJog(TSala*, ICanal*, const TConta&, const TPedido&);
    void TocSom(TSala*, ICanal*, const TConta&, const TPedido&);
    void GamMod(TSala*, ICanal*, const TConta&, const TPedido&);
    void Pronto(TSala*, ICanal*, const TConta&, const TPedido&);
    void ExeSel(TSala*, ICanal*, const TConta&, const TPedido&);
    void QueCom(TSala*, ICanal*, const TConta&, const TPedido&);
    void RetJog(TSala*, ICanal*, const TConta&, const TPedido&);
    void Nada(TSala*, ICanal*, const TConta&, const TPedido&);
    void ReeJog(TSala*, ICanal*, const TConta&, const TPedido&);
    void EntSal(TSala*, ICanal*, const TConta&, const TPedido&);
    void JogDes(TSala*, ICanal*, const TConta&, const TPedido&);
    void SaiSal(TSala*, ICanal*, const TConta&, const TPedido&);
    // The game.
    void Jogada(TSala*, ICanal*, const TConta&, const TPedido&);
    void SolMap(TSala*, ICanal*, const TConta&, const TPedido&);
    void SolObj(TSala*, ICanal*, const TConta&, const TPedido&);
    void Bencao(TSala*, ICanal*, const TConta&, const TPedido&);
    void Pontos(TSala*, ICanal*, const TConta&, const TPedido&);

    // Helpers.
    TSala* SalaDe(ICanal* canal);
    TSala* SalaPorNome(const QString& nome);
    int LugarDe(const TSala& sala, ICanal* canal) const;
    void ParaSala(TSala& sala, const QString& texto);
    void Recusar(ICanal* canal, const QString& motivo);
    void Aviso(TSala& sala, const QString& texto);
    QString EntradaLista(const TSala& sala) const;
    void AtualizarLista(TSala& sala);
    QString Lampadas(const TSala& sala) const;
    QString DadosLugar(const TSala& sala, int lugar) const;
    void Sair(TSala& sala, ICanal* canal);
    void Encerrar(TSala& sala);
    void ComandoRobo(TSala& sala, ICanal* canal, const QString& texto);
    void IniciarPartida(TSala& sala);
    void EnviarInicio(TSala& sala, ICanal* canal, bool mapa);
    QString TextoIniPar(const TSala& sala) const;
    QString TextoMapa(const TSala& sala) const;
    void Publicar(TSala& sala);
    void Andar(TSala& sala);
    bool PeloServidor(const TSala& sala, int cor) const;
    void AcaoDoRobo(TSala& sala, int cor);
    void FimDePartida(TSala& sala);

    TBancoContas& FBanco;
    TLimites FLimites;
    TRelogio FRelogio;
    TLigacaoLobby FLobby;
    std::vector<std::unique_ptr<TSala>> FSalas;
    QHash<ICanal*, TSala*> FOnde;
    int FProximoId = 1;
    bool FAndando = false;
};
