// Velmor: start-up of the game client.
#include "app/Aplicacao.h"
#include "app/Controles.h"
#include "app/Erros.h"
#include "app/Janelas.h"
#include "app/Sessao.h"
#include "app/Texto.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "media/NavegadorWeb.h"
#include "media/Opcoes.h"
#include "media/Som.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

// The folder of the executable, found without the application object (which may be what failed).
QString PastaDoPrograma()
{
    // Dropping the last path component gives the folder: "/opt/velmor/velmor" becomes
    // "/opt/velmor".
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

void RegistrarFalhaAoAbrir(const QString& texto)
{
    QFile arquivo(PastaDoPrograma() + QStringLiteral("/ErroAoAbrir.txt"));
    // Each failed start overwrites the previous report. If the file cannot be opened, the text is
    // dropped.
    if (arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        arquivo.write((texto + QStringLiteral("\r\n")).toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    try {
        QStringList argumentos;
        for (int i = 0; i < argc; ++i)
            argumentos << QString::fromLocal8Bit(argv[i]);

        EstadoJogo.ChatPausado.clear();
        const QString ip = OpcaoLinhaComando(argumentos, QStringLiteral("IP"));
        if (!ip.isEmpty())
            Sessao.EnderecoServidor = ip;
        // "-PORT:" is accepted and not used: the game port comes from the login server.

        PrepararNavegadorWeb(argumentos);
        TAplicacao aplicacao(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Velmor"));
        // Closing the last visible window does not end the event loop, so exec returns only on an
        // explicit quit.
        QApplication::setQuitOnLastWindowClosed(false);
        RegistrarFontes();
        InstalarNavegadorWeb();
        CarregarOpcoes();
        CriarJanelas(argumentos);
        // If an end was already asked for during set-up, the login window is never shown and the
        // loop starts anyway.
        if (!TerminoPedido())
            FrLogin->show();
        const int resultado = aplicacao.exec();
        // The windows are destroyed before the sounds are shut down, while the application object
        // still exists.
        DestruirJanelas();
        EncerrarSons();
        return resultado;
    } catch (const std::exception& e) {
        RegistrarFalhaAoAbrir(NomeClasse(e) + QStringLiteral(": ") + MensagemDe(e));
    } catch (...) {
        RegistrarFalhaAoAbrir(QStringLiteral("Exceção desconhecida"));
    }
    // This is reached only after an exception was logged; the normal path returns the loop's
    // result.
    return 1;
}
