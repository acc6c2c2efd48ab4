// The fixture of the client's tests.
#include "apoio/Ambiente.h"

#include "app/Aplicacao.h"
#include "app/Caminhos.h"
#include "app/Controles.h"
#include "app/Janelas.h"
#include "app/Pausas.h"
#include "app/Sorteio.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "apoio/MidiaFalsa.h"
#include "media/Opcoes.h"
#include "media/Som.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

bool TDialogosFalsos::Confirmar(const QString& texto)
{
    // Every confirmation is recorded before it is answered.
    Mostrados.push_back({QStringLiteral("confirmar"), texto});
    // With no scripted answer left, the fake declines.
    if (Confirmacoes.empty())
        return false;
    const bool resposta = Confirmacoes.front();
    Confirmacoes.pop_front();
    return resposta;
}

std::optional<QString> TDialogosFalsos::Perguntar(const QString&, const QString& texto, const QString&)
{
    Mostrados.push_back({QStringLiteral("perguntar"), texto});
    if (Respostas.empty())
        return std::nullopt;
    // A queued nullopt scripts a cancelled question, and an empty queue also answers nullopt; only
    // the text is recorded, not the title or the initial value.
    const bool temResposta = Respostas.front().has_value();
    const QString resposta = Respostas.front().value_or(QString());
    Respostas.pop_front();
    if (!temResposta)
        return std::nullopt;
    return resposta;
}

QStringList TDialogosFalsos::Textos() const
{
    QStringList textos;
    for (const auto& r : Mostrados)
        textos << r.Texto;
    return textos;
}

void TAmbiente::SetUp()
{
    ASSERT_TRUE(FPasta.isValid());
    FPastaAnterior = QDir::currentPath();
    // The working folder is switched to the temporary one before anything else, so the
    // placeholders and any files the client writes land there.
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
    // Every outbound text is appended to Enviadas in order.
    TFrLogin::SaidaDeTeste = [this](const QString& texto) { Enviadas << texto; };
    CriarRecursosProvisorios();
    EsquecerFiguras();
}

void TAmbiente::TearDown()
{
    // The windows are destroyed while the fakes are still installed; the fakes are removed
    // afterwards, and the old folder is restored last.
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
    // With GravarSaida false, the recording hook is removed once the windows exist.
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

void TAmbiente::CriarRecursosProvisorios()
{
    for (const QString& recurso : TodosOsRecursos()) {
        // Backslashes become slashes and the parent folder is created; for example,
        // "imagens\Soldado1.bmp" creates "imagens".
        const QString caminho = QString(recurso).replace(QLatin1Char('\\'), QLatin1Char('/'));
        QDir().mkpath(caminho.section(QLatin1Char('/'), 0, -2));
        // Sound files get a fixed byte block; every other resource gets a 4 x 4 dark-green image,
        // saved as BMP for ".bmp" names and as JPG otherwise.
        if (caminho.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
            QFile som(caminho);
            if (som.open(QIODevice::WriteOnly))
                som.write(QByteArray::fromHex("52494646240000005741564566"
                                              "6d74201000000001000100401f0000803e0000020010006461746100000000"));
            continue;
        }
        QImage figura(4, 4, QImage::Format_RGB32);
        figura.fill(Qt::darkGreen);
        figura.save(caminho, caminho.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? "BMP" : "JPG");
    }
}

QString TAmbiente::LerArquivo(const QString& nome)
{
    QFile arquivo(nome);
    // A file that cannot be opened reads as an empty string.
    return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
}

bool EsperarAte(const std::function<bool()>& condicao, int ms)
{
    QDeadlineTimer prazo(ms);
    // The condition is checked first, so one that already holds returns at once. Otherwise each
    // round processes events for up to 10 ms and sleeps 1 ms, until the deadline passes.
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(1);
    }
    return true;
}
