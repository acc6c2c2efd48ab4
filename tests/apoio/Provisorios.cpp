// Stand-ins the client's tests and fuzz targets share.
#include "apoio/Provisorios.h"

#include "app/Recursos.h"

#include <QDir>
#include <QFile>
#include <QImage>

bool TDialogosFalsos::Confirmar(const QString& texto)
{
    Mostrados.push_back({QStringLiteral("confirmar"), texto});
    // With no scripted answer left, every further confirmation is refused.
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
    // A nullopt entry scripts a cancelled dialog; the entry is consumed either way.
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

void CriarRecursosProvisorios()
{
    for (const QString& recurso : TodosOsRecursos()) {
        // Backslashes become slashes so the folder part can be cut off at the last '/' and
        // created.
        const QString caminho = QString(recurso).replace(QLatin1Char('\\'), QLatin1Char('/'));
        QDir().mkpath(caminho.section(QLatin1Char('/'), 0, -2));
        if (caminho.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
            QFile som(caminho);
            if (som.open(QIODevice::WriteOnly))
                som.write(QByteArray::fromHex("52494646240000005741564566"
                                              "6d74201000000001000100401f0000803e0000020010006461746100000000"));
            // Sound names get the fixed bytes above and skip the picture branch.
            continue;
        }
        // Every other name gets a 4×4 dark green picture, saved as BMP when the name ends in .bmp
        // and as JPG otherwise.
        QImage figura(4, 4, QImage::Format_RGB32);
        figura.fill(Qt::darkGreen);
        figura.save(caminho, caminho.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? "BMP" : "JPG");
    }
}
