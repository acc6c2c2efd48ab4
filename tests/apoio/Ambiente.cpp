// The fixture of the client's tests.
#include "apoio/Ambiente.h"

#include "app/Aplicacao.h"
#include "app/Caminhos.h"
#include "app/Controles.h"
#include "app/Janelas.h"
#include "app/Pausas.h"
#include "app/Sorteio.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "apoio/MidiaFalsa.h"
#include "media/Opcoes.h"
#include "media/Som.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

void TAmbiente::SetUp()
{
    ASSERT_TRUE(FPasta.isValid());
    FPastaAnterior = QDir::currentPath();
    QDir::setCurrent(FPasta.path());
    Sessao.Reiniciar();
    EstadoJogo.Reiniciar();
    DefinirDialogos(&Dialogos);
    DefinirRegistroSons(&Sons);
    ReiniciarOpcoes();
    ReiniciarRadio();
    DefinirCriadorPlayer([](QWidget* painel) { return new TPlayerFalso(painel); });
    DefinirCriadorNavegador([](QWidget* painel) { return new TNavegadorFalso(painel); });
    DefinirPausasDeTeste(&Pausas);
    Sorteio::DefinirValoresDeTeste(&Sorteados);
    DesligarSaidaReal();
    EsquecerTermino();
    TFrLogin::SaidaDeTeste = [this](const QString& texto) { Enviadas << texto; };
    CriarRecursosProvisorios();
    EsquecerFiguras();
}

void TAmbiente::TearDown()
{
    DestruirJanelas();
    // Deferred deletions (connections dropped by Desconectar) must not outlive the case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TFrLogin::SaidaDeTeste = nullptr;
    DefinirRegistroSons(nullptr);
    DefinirCriadorPlayer(nullptr);
    DefinirCriadorNavegador(nullptr);
    DefinirPausasDeTeste(nullptr);
    Sorteio::DefinirValoresDeTeste(nullptr);
    DefinirDialogos(nullptr);
    QDir::setCurrent(FPastaAnterior);
}

void TAmbiente::CriarJanelas(const QStringList& argumentos)
{
    ::CriarJanelas(argumentos);
    if (!GravarSaida)
        TFrLogin::SaidaDeTeste = nullptr;
}

void TAmbiente::EntrarNoJogo(const QString& nick, const QString& jogo)
{
    CriarJanelas();
    FrLogin->LgUsuario->setText(nick);
    EstadoJogo.JogoAtual = jogo;
}

QStringList TAmbiente::EnviadasSemNumero() const
{
    QStringList textos;
    for (const QString& e : Enviadas)
        textos << e.mid(8);
    return textos;
}

QString TAmbiente::LerArquivo(const QString& nome)
{
    QFile arquivo(nome);
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

bool EsperarAte(const std::function<bool()>& condicao, int ms)
{
    QDeadlineTimer prazo(ms);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(1);
    }
    return true;
}
