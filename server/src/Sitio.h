// The web pages of the login web port: the radio page, the advertisements, the toolbar's pages.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class TTransmissao;

/// The whole HTTP answer to a GET of `caminho` (path and query), or nullopt when no page has that
/// path. The radio stream itself ("/radio.mp3") is not a page: the transmission takes it.
std::optional<QByteArray> ResponderPagina(const QByteArray& caminho, const TTransmissao& radio);

/// Text made safe inside HTML.
QString EscaparHtml(const QString& texto);
