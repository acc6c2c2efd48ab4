// Ares's blessing.
#include "game/Bencao.h"

#include "app/Envio.h"
#include "app/Erros.h"
#include "game/EstadoJogo.h"

#include <QFile>
#include <QTextStream>

namespace {

// A relative path, so the file is looked for in the current working directory.
const QString Arquivo = QStringLiteral("AresBless.sav");

} // namespace

void PedirBencao()
{
    // The flag is set before the file is written. If writing throws, the flag stays set in memory
    // anyway.
    EstadoJogo.BencaoAres = true;
    EnviarMensagem(QStringLiteral("MsgJog"),
        {EstadoJogo.JogoAtual, QStringLiteral("Pedi a Benção a Ares - Deus da Guerra. (+25% pontos na vitória)")});
    GravarBencao();
}

void GravarBencao()
{
    QFile arquivo(Arquivo);
    // Truncate, so the file only ever holds the current game.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw EErro(QStringLiteral("Não foi possível gravar \"%1\"").arg(Arquivo));
    QTextStream saida(&arquivo);
    saida << EstadoJogo.JogoAtual << Qt::endl;
}

void VerificarBencao()
{
    // If the blessing is already set, or there is no file, nothing is read. A missing file is not
    // an error.
    if (EstadoJogo.BencaoAres || !QFile::exists(Arquivo))
        return;
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        throw EErro(QStringLiteral("Não foi possível ler \"%1\"").arg(Arquivo));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    if (texto.isEmpty())
        return; // a file without lines
    // Only the first line counts, and '\r' is stripped for CRLF files: "1234\r\n" compares as
    // "1234".
    const QString primeira = texto.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    if (primeira == EstadoJogo.JogoAtual)
        EstadoJogo.BencaoAres = true;
}
