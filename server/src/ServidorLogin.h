// The login web server: answers the client's login request with the game port, serves the
// radio stream and the web pages, and closes.
#pragma once

#include "Limites.h"
#include "Transmissao.h"

#include <QHostAddress>
#include <QTcpServer>

#include <functional>

class TServidorLogin : public QObject {
public:
    /// `portaJogo` gives the game port to announce when a request arrives; `arquivoRadio` is the
    /// radio's MP3 loop (empty: no radio).
    TServidorLogin(std::function<quint16()> portaJogo, const TLimites& limites, QObject* pai = nullptr,
        const QString& arquivoRadio = {}, const TLimitesRadio& limitesRadio = {});

    bool Escutar(const QHostAddress& endereco, quint16 porta);
    quint16 Porta() const { return FServidor.serverPort(); }
    const TTransmissao& Radio() const { return FRadio; }
    QString Erro() const { return FServidor.errorString(); }

private:
    void Atender(class QTcpSocket* socket);

    QTcpServer FServidor;
    std::function<quint16()> FPortaJogo;
    TLimites FLimites;
    TTransmissao FRadio;
};
