// The screenshot window: saves the screen as a picture.
#include "community/Printar.h"

#include "app/Erros.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QScreen>
#include <QThread>

// A small window that stays on top of the others.
TFrPrintar::TFrPrintar()
    : TFormulario(QStringLiteral("TFrPrintar"), QStringLiteral("Tira Print"), 174, 46, Botoes::Fechar | Qt::WindowStaysOnTopHint)
{
    setStyleSheet(QStringLiteral("TFrPrintar { background: black; }"));
    setAttribute(Qt::WA_StyledBackground);
    QFont negrito = font();
    negrito.setBold(true);
    Label1 = CriarRotulo(this, QStringLiteral("Label1"), {8, 5, 0, 0}, QStringLiteral("Nome do Print"), negrito, Qt::white);
    Edit1 = new TEdicao(this, QStringLiteral("Edit1"), {8, 21, 121, 21}, 255);
    // Pressing Enter in the name field does the same as clicking the save button.
    connect(Edit1, &QLineEdit::returnPressed, this, &TFrPrintar::Image1Click);
    Image1 = CriarBotao(this, "TFrPrintar", "Image1", {136, 8, 33, 33}, QStringLiteral("Salvar a tela como figura"));
    connect(Image1, &TImagem::Clique, this, &TFrPrintar::Image1Click);
}

// Replaces the last suffix with .JPG. "tela.png" becomes "tela.JPG" and "tela" becomes "tela.JPG".
// A name that is only a dot and a suffix, such as ".png", is kept whole and becomes ".png.JPG".
QString TFrPrintar::NomeDoArquivo(const QString& nome)
{
    const QFileInfo info(nome);
    const QString sufixo = info.suffix();
    const QString base = sufixo.isEmpty() || info.fileName() == QLatin1Char('.') + sufixo ? nome : nome.chopped(sufixo.size() + 1);
    return base + QStringLiteral(".JPG");
}

// The window hides itself, and events are pumped for EsperaMs so it has left the screen before the
// grab. Throws EErro when there is no primary screen.
QImage TFrPrintar::CapturarTela()
{
    hide();
    const QDeadlineTimer prazo(EsperaMs);
    while (!prazo.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela)
        throw EErro(QStringLiteral("Não há tela para capturar"));
    // Window id 0 with the screen's full width and height captures the whole primary screen.
    return tela->grabWindow(0, 0, 0, tela->geometry().width(), tela->geometry().height()).toImage();
}

void TFrPrintar::Image1Click()
{
    // With an empty name nothing is captured and the window just closes.
    if (!Edit1->text().isEmpty()) {
        const QString arquivo = NomeDoArquivo(Edit1->text());
        const QImage tela = CapturarTela();
        QImageWriter gravador(arquivo, "JPG");
        gravador.setQuality(80);
        // The image is converted to RGB32 and saved at quality 80. On failure the window closes
        // first, then EErro carries the file name and the writer's error.
        if (!gravador.write(tela.convertToFormat(QImage::Format_RGB32))) {
            close();
            throw EErro(QStringLiteral("Não foi possível gravar o print \"%1\": %2").arg(arquivo, gravador.errorString()));
        }
    }
    close();
}
