// The whole server on one event loop.
#include "Servidor.h"

#include "Conexao.h"

#include <QLoggingCategory>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcServidor, "velmor.servidor")

TServidor::TServidor(const TOpcoesServidor& opcoes, const TLimites& limites, TRelogio relogio, QObject* pai)
    : QObject(pai)
    , FOpcoes(opcoes)
    , FLimites(limites)
    , FRelogio(std::move(relogio))
    , FLogin([this] { return PortaJogo(); }, limites, this, opcoes.ArquivoRadio)
    , FJogo(this)
    , FCadastro(this)
    , FVigia(this)
    , FSalas(this)
{
    // Each 50 ms tick of FSalas lets the lobby run what is due in the rooms.
    connect(&FSalas, &QTimer::timeout, this, [this] { FLobby->Vigiar(); });
    // The flag tells Aceitar which port the connection came from: true for the game, false for
    // registration.
    connect(&FJogo, &QTcpServer::newConnection, this, [this] { Aceitar(FJogo, true); });
    connect(&FCadastro, &QTcpServer::newConnection, this, [this] { Aceitar(FCadastro, false); });
    connect(&FVigia, &QTimer::timeout, this, &TServidor::Vigiar);
}

TServidor::~TServidor()
{
    // The connections go first: their end notices must not reach logic that is gone.
    for (TConexaoCliente* conexao : std::as_const(FConexoes)) {
        // With both callbacks cleared, deleting a connection cannot call removeOne on FConexoes
        // while the loop is still walking it.
        conexao->AoEncerrar = nullptr;
        conexao->AoPedido = nullptr;
        delete conexao;
    }
}

bool TServidor::Iniciar(QString& erro)
{
    // The database comes first, because the lobby and the registration logic are built on it. Both
    // exist before any port listens, since Aceitar uses them.
    FBanco = std::make_unique<TBancoContas>(FOpcoes.ArquivoBanco());
    if (!FBanco->Aberto()) {
        erro = QStringLiteral("banco de dados %1: %2").arg(FOpcoes.ArquivoBanco(), FBanco->Erro());
        return false;
    }
    FLobby = std::make_unique<TLobby>(*FBanco, FLimites, FRelogio);
    FLogicaCadastro = std::make_unique<TCadastro>(*FBanco, FRelogio);
    // Fills erro with the port and the reason, then returns false so each failed listen can return
    // it directly.
    const auto falhou = [&](const char* nome, quint16 porta, const QString& motivo) {
        erro = QStringLiteral("não foi possível escutar a porta %1 %2 em %3: %4")
                   .arg(QLatin1String(nome)).arg(porta).arg(FOpcoes.Endereco.toString(), motivo);
        return false;
    };
    if (!FJogo.listen(FOpcoes.Endereco, FOpcoes.PortaJogo))
        return falhou("do jogo", FOpcoes.PortaJogo, FJogo.errorString());
    if (!FCadastro.listen(FOpcoes.Endereco, FOpcoes.PortaCadastro))
        return falhou("de cadastro", FOpcoes.PortaCadastro, FCadastro.errorString());
    if (!FLogin.Escutar(FOpcoes.Endereco, FOpcoes.PortaLogin))
        return falhou("de login", FOpcoes.PortaLogin, FLogin.Erro());
    // Once a second, each open connection is given the current time by Vigiar.
    FVigia.start(1000);
    // Often enough for the computer players' pace.
    FSalas.start(50);
    qCInfo(lcServidor) << "banco:" << FOpcoes.ArquivoBanco() << "com" << FBanco->ContarContas() << "contas";
    return true;
}

void TServidor::Aceitar(QTcpServer& servidor, bool jogo)
{
    // One newConnection signal can stand for several pending sockets, so the loop takes every one
    // of them.
    while (QTcpSocket* socket = servidor.nextPendingConnection()) {
        // Past ConexoesMaximas, the socket is cut at once and never wrapped in a TConexaoCliente.
        if (FConexoes.size() >= FLimites.ConexoesMaximas) {
            qCWarning(lcServidor) << "conexões demais; recusada a de" << socket->peerAddress().toString();
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        auto* conexao = new TConexaoCliente(socket, FLimites, jogo, this);
        FConexoes.append(conexao);
        if (jogo) {
            FLobby->Conectou(conexao);
            conexao->AoPedido = [this](TConexaoCliente* c, const TPedido& p) { FLobby->Recebeu(c, p); };
            // The connection leaves FConexoes before the lobby hears of its end, so it no longer
            // counts against the limit.
            conexao->AoEncerrar = [this](TConexaoCliente* c) {
                FConexoes.removeOne(c);
                FLobby->Desconectou(c);
            };
        } else {
            conexao->AoPedido = [this](TConexaoCliente* c, const TPedido& p) { FLogicaCadastro->Recebeu(c, p); };
            conexao->AoEncerrar = [this](TConexaoCliente* c) {
                FConexoes.removeOne(c);
                FLogicaCadastro->Desconectou(c);
            };
        }
    }
}

void TServidor::Vigiar()
{
    // One reading of the clock serves every connection in this pass.
    const qint64 agora = RelogioMs();
    // A copy: a connection cut here leaves the list only later, but keep the loop safe anyway.
    const QList<TConexaoCliente*> conexoes = FConexoes;
    for (TConexaoCliente* conexao : conexoes)
        conexao->Vigiar(agora);
}
