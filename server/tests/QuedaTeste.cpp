// A server killed with SIGKILL in the middle of a burst of writes loses nothing it confirmed:
// accounts created, profile data, blacklist entries and finished games; the database comes back
// whole and the program starts on it again.
#include "BancoComunidade.h"
#include "Comunidade.h"
#include "Contas.h"
#include "Servidor.h"
#include "apoio/ClienteScript.h"
#include "apoio/Impressao.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

namespace {

const char* const VariavelPasta = "VELMOR_QUEDA_PASTA";

// Lines the server side prints, read as they come.
class TSaidaDoFilho {
public:
    explicit TSaidaDoFilho(QProcess& processo) : FProcesso(processo) {}

    /// Reads what has come, waiting up to `ms` for something.
    void Ler(int ms = 1)
    {
        // The pipe is only read inside a wait: no event loop runs in this test.
        FProcesso.waitForReadyRead(ms);
        FResto += FProcesso.readAllStandardOutput();
        qsizetype fim;
        while ((fim = FResto.indexOf('\n')) >= 0) {
            const QString linha = QString::fromUtf8(FResto.left(fim));
            FResto.remove(0, fim + 1);
            if (linha.startsWith("partida "))
                ++Partidas[linha.mid(8).toLongLong()];
            else if (linha.startsWith("pronto "))
                Portas = linha.mid(7).split(' ');
        }
    }
    int TotalPartidas() const
    {
        int total = 0;
        for (const auto& [conta, n] : Partidas)
            total += n;
        return total;
    }

    QStringList Portas;
    std::map<qint64, int> Partidas; ///< games confirmed, per account

private:
    QProcess& FProcesso;
    QByteArray FResto;
};

int PartidasGuardadas(TBancoContas& banco, qint64 conta)
{
    QSqlQuery q(banco.Banco());
    q.prepare("SELECT COUNT(*) FROM partidas_registradas WHERE conta = ?");
    q.addBindValue(conta);
    return q.exec() && q.next() ? q.value(0).toInt() : -1;
}

} // namespace

TEST(Queda, SigkillNoMeioDaRajadaNaoPerdeNadaConfirmado)
{
    QTemporaryDir pasta;
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(VariavelPasta, pasta.path());
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=QuedaFilho.ServidorGravando"});
    ASSERT_TRUE(filho.waitForStarted(5000));
    TSaidaDoFilho saida(filho);
    for (int i = 0; i < 100 && saida.Portas.size() < 2; ++i)
        saida.Ler(100);
    ASSERT_EQ(saida.Portas.size(), 2) << filho.readAllStandardError().toStdString();
    const quint16 portaJogo = quint16(saida.Portas[0].toUInt());
    const quint16 portaCadastro = quint16(saida.Portas[1].toUInt());

    TClienteScript jogador(portaJogo);
    ASSERT_TRUE(jogador.Entrar("Soldado", "velmor"));
    QStringList contas;      // created, each confirmed by "ChkNic 0"
    QString cidade;          // the last city confirmed by reading it back
    QStringList listaNegra;  // each confirmed by "BlkLis S,I"
    QStringList pendentes;   // sent when the server was killed, never confirmed
    for (int i = 0;; ++i) {
        const QString nick = QString("Rajada%1").arg(i);
        TClienteScript cadastro(portaCadastro);
        cadastro.Direta("ChkNic " + nick + ",ab12");
        jogador.Numerada(QString("SetVar 5,CIDADE %1").arg(i));
        jogador.Numerada("UsuDat");
        saida.Ler();
        if (i >= 8 && saida.TotalPartidas() >= 20) {
            // Right in the middle: an account and a city on their way, games being written.
            pendentes << nick << QString("CIDADE %1").arg(i);
            filho.kill();
            break;
        }
        ASSERT_EQ(cadastro.Esperar("ChkNic"), "ChkNic 0") << nick.toStdString();
        contas << nick;
        ASSERT_EQ(jogador.Esperar("UsuDat 5,"), QString("UsuDat 5,CIDADE %1").arg(i));
        cidade = QString("CIDADE %1").arg(i);
        jogador.Numerada("BlkLis I," + nick);
        ASSERT_TRUE(jogador.Esperar("BlkLis S,I,"));
        listaNegra << nick;
    }
    ASSERT_TRUE(filho.waitForFinished(5000));
    EXPECT_EQ(filho.exitStatus(), QProcess::CrashExit);
    saida.Ler();

    {
        TBancoContas banco(pasta.filePath("velmor.db"), TCustoSenha::Minimo());
        ASSERT_TRUE(banco.Aberto()) << banco.Erro().toStdString();
        QSqlQuery q(banco.Banco());
        ASSERT_TRUE(q.exec("PRAGMA integrity_check") && q.next());
        EXPECT_EQ(q.value(0).toString(), "ok");
        for (const QString& nick : contas) {
            const std::optional<TConta> conta = banco.Buscar(nick);
            ASSERT_TRUE(conta) << nick.toStdString();
            EXPECT_TRUE(banco.SenhaConfere(conta->Id, "ab12"));
        }
        const TConta soldado = *banco.Buscar("Soldado");
        // The city sent after the last confirmed one may or may not have made it; nothing older.
        EXPECT_TRUE(soldado.Dados[4] == cidade || soldado.Dados[4] == pendentes.value(1)) << soldado.Dados[4].toStdString();
        for (const QString& nick : listaNegra)
            EXPECT_TRUE(banco.ListaNegra(soldado.Id).contains(nick)) << nick.toStdString();
        for (const auto& [conta, confirmadas] : saida.Partidas)
            EXPECT_GE(PartidasGuardadas(banco, conta), confirmadas) << conta;
        TBancoComunidade comunidade(banco, 0);
        EXPECT_TRUE(comunidade.Pronto());
    }

    // The program itself starts on the recovered file and lets a new account in.
    QProcess programa;
    programa.start(VELMOR_SERVIDOR_PROGRAMA, {"--endereco", "127.0.0.1", "--porta-login", "0", "--porta-jogo", "0",
                                              "--porta-cadastro", "0", "--dados", pasta.path()});
    ASSERT_TRUE(programa.waitForStarted(5000));
    QByteArray pronto;
    while (!pronto.contains('\n') && programa.waitForReadyRead(5000))
        pronto += programa.readAllStandardOutput();
    const QRegularExpressionMatch jogo = QRegularExpression("jogo=(\\d+)").match(QString::fromUtf8(pronto));
    ASSERT_TRUE(jogo.hasMatch()) << pronto.toStdString();
    TClienteScript novo(quint16(jogo.captured(1).toUInt()));
    EXPECT_TRUE(novo.Entrar(contas.value(0), "ab12"));
    programa.terminate();
    EXPECT_TRUE(programa.waitForFinished(5000));
}

// The server side of the test above: the real server on its own ports, and the rooms' reports
// of finished games written one after the other, each printed once stored. It runs until killed.
TEST(QuedaFilho, ServidorGravando)
{
    const QString pasta = qEnvironmentVariable(VariavelPasta);
    if (pasta.isEmpty())
        GTEST_SKIP() << "started only by the crash test";
    TOpcoesServidor opcoes;
    opcoes.Endereco = QHostAddress::LocalHost;
    opcoes.PortaLogin = opcoes.PortaJogo = opcoes.PortaCadastro = 0;
    opcoes.PastaDados = pasta;
    TLimites limites;
    limites.CustoSenha = TCustoSenha::Minimo();
    TServidor servidor(opcoes, limites);
    QString erro;
    ASSERT_TRUE(servidor.Iniciar(erro)) << erro.toStdString();
    std::printf("pronto %u %u\n", servidor.PortaJogo(), servidor.PortaCadastro());
    std::fflush(stdout);

    QTimer rajada;
    int n = 0;
    QObject::connect(&rajada, &QTimer::timeout, [&] {
        TResultadoPartida r;
        r.Conta = 1 + n % 7; // the seed accounts
        r.Tipo = n % 4;
        r.Venceu = n % 3 == 0;
        r.Pontos = n;
        r.Fatos.TerminouComCor = true;
        r.Fatos.Peso = 3;
        r.Fatos.Objetivo = 1 + n % 14;
        r.Fatos.Territorios = {1 + n % 42, 1 + (n + 7) % 42};
        if (servidor.Lobby().Comunidade().RegistrarPartida(r)) {
            std::printf("partida %lld\n", r.Conta);
            std::fflush(stdout);
        }
        ++n;
    });
    rajada.start(0);
    QCoreApplication::exec();
}
