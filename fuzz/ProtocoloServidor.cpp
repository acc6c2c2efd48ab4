// Fuzz target: the server's protocol state machine. One input is a sequence of client requests,
// one per line, on up to six connections to the game port and two to the account port, against
// a fresh database: login, lobby, community, rooms and their games, with computer players. A
// line may also drop a connection or move the clock. After every request the server's
// invariants are checked: what it sends is something the client understands, one session per
// account, every running game sound by the engine's own checks; at the end, a sound database.
//
// A line: its first byte picks the connection ('0'-'5' game port, '6'-'7' account port, any
// other byte by its value), the rest is the request exactly as the client writes it, token
// first. "x" + digit drops that connection; "t" + digits moves the clock that many seconds and
// lets the rooms run what is due (the roulette, computer players, time limits).
#include "Entrada.h"
#include "Silencio.h"
#include "Verificar.h"

#include "Cadastro.h"
#include "Contas.h"
#include "Lobby.h"
#include "Pedido.h"
#include "apoio/CanalFalso.h"
#include "app/Texto.h"
#include "app/Windows1252.h"
#include "net/Quadro.h"
#include "protocol/Catalogo.h"
#include "protocol/Mensagem.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <array>
#include <cstdio>
#include <memory>
#include <set>

namespace {

constexpr int ConexoesJogo = 6;
constexpr int Conexoes = 8;

struct TConexao {
    std::unique_ptr<TCanalFalso> Canal = std::make_unique<TCanalFalso>();
    qsizetype Vistas = 0;  ///< messages already checked
    QString Nick;          ///< the account this connection logged in with
};

class TServidorFalso {
public:
    TServidorFalso()
        : Banco(QStringLiteral(":memory:"), TCustoSenha::Minimo())
    {
        VERIFICAR(Banco.Aberto());
        Relogio.Agora = [this] { return Agora; };
        Relogio.Ms = [this] { return Ms; };
        // Computer players act at once, so their games run to the end within one input.
        Limites.PausaRoboMs = 0;
        Lobby = std::make_unique<TLobby>(Banco, Limites, Relogio);
        Lobby->Salas().Sementes = [semente = std::uint64_t(0)]() mutable { return ++semente; };
        Cadastro = std::make_unique<TCadastro>(Banco, Relogio);
        int sorteio = 0;
        Lobby->Comunidade().Sortear = [sorteio](int quantas) mutable { return sorteio++ % quantas; };
        for (int i = 0; i < Conexoes; ++i)
            Conectar(i);
    }

    void Linha(const QByteArray& linha)
    {
        if (linha.isEmpty())
            return;
        if (linha[0] == 'x' && linha.size() > 1) {
            Desconectar(quint8(linha[1]) % Conexoes);
            return;
        }
        if (linha[0] == 't') {
            const int segundos = InteiroLeniente(QString::fromLatin1(linha.mid(1, 6)));
            Agora = Agora.addSecs(qAbs(segundos));
            Ms += qint64(qAbs(segundos)) * 1000;
            Lobby->Vigiar();
            Verificar();
            return;
        }
        const int i = quint8(linha[0]) % Conexoes;
        // The connection delivers only requests that parse; the rest is dropped before the logic.
        const std::optional<TPedido> pedido = LerPedido(DeWindows1252(linha.mid(1)));
        if (!pedido)
            return;
        ICanal* canal = FConexoes[i].Canal.get();
        if (i < ConexoesJogo)
            Lobby->Recebeu(canal, *pedido);
        else
            Cadastro->Recebeu(canal, *pedido);
        Ms += 1;
        Verificar();
    }

    void VerificarBanco()
    {
        QSqlQuery q(Banco.Banco());
        VERIFICAR(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        VERIFICAR(q.value(0).toString() == QLatin1String("ok"));
        VERIFICAR(q.exec(QStringLiteral("PRAGMA foreign_key_check")));
        VERIFICAR(!q.next());
        for (const TDadosPais& pais : Lobby->Comunidade().Banco().Paises()) {
            const std::vector<TIntegrante> integrantes = Lobby->Comunidade().Banco().Integrantes(pais.Codigo);
            VERIFICAR(int(integrantes.size()) == pais.Membros);
            VERIFICAR(std::count_if(integrantes.begin(), integrantes.end(),
                          [](const TIntegrante& i) { return i.Papel == TPapel::Lider; }) <= 1);
        }
    }

private:
    void Conectar(int i)
    {
        FConexoes[i] = TConexao{};
        if (i < ConexoesJogo)
            Lobby->Conectou(FConexoes[i].Canal.get());
    }

    void Desconectar(int i)
    {
        if (i < ConexoesJogo)
            Lobby->Desconectou(FConexoes[i].Canal.get());
        else
            Cadastro->Desconectou(FConexoes[i].Canal.get());
        Conectar(i);
    }

    void Verificar()
    {
        for (int i = 0; i < Conexoes; ++i) {
            TConexao& c = FConexoes[i];
            for (; c.Vistas < c.Canal->Enviadas.size(); ++c.Vistas) {
                const QString& texto = c.Canal->Enviadas[c.Vistas];
                // The client knows the code, and the text survives the wire's code page.
                VERIFICAR(BuscarCodigoEntrada(CodigoDe(texto)) != nullptr);
                VERIFICAR(DeWindows1252(ParaWindows1252(texto)) == texto);
                VERIFICAR(ParaWindows1252(texto).size() <= qsizetype(TamanhoMaximoQuadro));
                if (texto.startsWith(QLatin1String("LogAce ")))
                    c.Nick = CampoCSV(CamposDe(texto), 2);
                if (texto == QLatin1String("DscIns"))
                    c.Nick.clear();
                if (texto.startsWith(QLatin1String("JogCri ")) || texto.startsWith(QLatin1String("CodJog ")))
                    FSalas.insert(CampoCSV(CamposDe(texto), 1));
            }
        }
        // The server closes; the connection then tells the logic, as the socket's end does.
        for (int i = 0; i < Conexoes; ++i)
            if (FConexoes[i].Canal->Fechado)
                Desconectar(i);
        // One session per account, and the count the lobby shows is the sessions logged in.
        std::set<QString> nicks;
        for (int i = 0; i < ConexoesJogo; ++i)
            if (!FConexoes[i].Nick.isEmpty())
                VERIFICAR(nicks.insert(FConexoes[i].Nick.toLower()).second);
        VERIFICAR(Lobby->JogadoresOnline() == int(nicks.size()));
        for (const QString& id : FSalas)
            if (const TPartida* partida = Lobby->Salas().PartidaDa(id)) {
                const QString falha = partida->VerificarInvariantes();
                if (!falha.isEmpty()) {
                    std::fprintf(stderr, "sala %s: %s\n", qPrintable(id), qPrintable(falha));
                    VERIFICAR(falha.isEmpty());
                }
            }
    }

public:
    TBancoContas Banco;
    TLimites Limites;
    TRelogio Relogio;
    QDateTime Agora = QDateTime(QDate(2026, 5, 17), QTime(12, 0));
    qint64 Ms = 1000000;
    std::unique_ptr<TLobby> Lobby;
    std::unique_ptr<TCadastro> Cadastro;

private:
    std::array<TConexao, Conexoes> FConexoes;
    std::set<QString> FSalas; ///< every room id the server gave out
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv);
    SilenciarQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    TServidorFalso servidor;
    for (const QByteArray& linha : LinhasDaEntrada(dados, tamanho))
        servidor.Linha(linha);
    servidor.VerificarBanco();
    return 0;
}
