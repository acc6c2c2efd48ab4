// The web panels' browser: a Qt WebEngine view reporting page-complete and new-window.
#include "media/NavegadorWeb.h"

#include "app/Navegador.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <unistd.h>

namespace {

/// A page that keeps its script dialogs and console to itself: the panels are small and silent.
class TPaginaSilenciosa : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

/// One profile for every panel, kept in memory only: the pages leave nothing in the working folder.
QWebEngineProfile* Perfil()
{
    static QWebEngineProfile* perfil = new QWebEngineProfile(QCoreApplication::instance());
    return perfil;
}

QString Plataforma(const QStringList& argumentos)
{
    const qsizetype i = argumentos.indexOf(QStringLiteral("-platform"));
    if (i >= 0 && i + 1 < argumentos.size())
        return argumentos[i + 1];
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

void AcrescentarOpcaoChromium(const QByteArray& opcao)
{
    QByteArray opcoes = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (opcoes.contains(opcao))
        return;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", opcoes.isEmpty() ? opcao : opcoes + ' ' + opcao);
}

} // namespace

void PrepararNavegadorWeb(const QStringList& argumentos)
{
    // Chromium's sandbox refuses to start under root (CI machines, containers): there it would
    // take the whole page process down, so it is turned off for root only.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The offscreen platform (tests, screenshots) has no OpenGL at all: the pages are composed in
    // software and the view drawn by Qt Quick's software renderer.
    const QString plataforma = Plataforma(argumentos);
    if (plataforma.startsWith(QLatin1String("offscreen")) || plataforma.startsWith(QLatin1String("minimal"))) {
        AcrescentarOpcaoChromium("--disable-gpu");
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
}

void InstalarNavegadorWeb()
{
    DefinirCriadorNavegador([](QWidget* painel) -> TNavegador* { return new TNavegadorWeb(painel); });
}

TNavegadorWeb::TNavegadorWeb(QWidget* pai)
    : TNavegador(pai)
    , FVista(new QWebEngineView(this))
{
    setObjectName(QStringLiteral("Navegador"));
    auto* disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->addWidget(FVista);
    auto* pagina = new TPaginaSilenciosa(Perfil(), FVista);
    pagina->setBackgroundColor(Qt::black);
    pagina->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    pagina->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    FVista->setPage(pagina);
    FVista->setContextMenuPolicy(Qt::NoContextMenu);
    // A finished load counts whether it succeeded or not, as the page's own "complete" does.
    connect(pagina, &QWebEnginePage::loadFinished, this, [this](bool) { emit DocumentoCompleto(); });
    // The new window is the system's browser: the panel itself stays on its page.
    connect(pagina, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& pedido) {
        emit NovaJanela();
        if (pedido.requestedUrl().isValid() && !pedido.requestedUrl().isEmpty())
            AbrirNoNavegador(pedido.requestedUrl().toString());
    });
}

void TNavegadorWeb::Navegar(const QString& endereco)
{
    FVista->load(QUrl(endereco));
}
