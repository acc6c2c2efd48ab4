// The radio on the login web port: an MP3 loop sent as an endless stream, paced like a broadcast.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

class QTcpSocket;

/// One MPEG audio layer III frame header.
struct TQuadroMp3 {
    int Tamanho = 0;  ///< bytes of the whole frame
    int Amostras = 0; ///< samples per channel it holds
    int Taxa = 0;     ///< samples per second
};

/// The frame whose header starts at `dados` (4 bytes at least); nullopt when it is not one.
std::optional<TQuadroMp3> LerQuadroMp3(const char* dados, qsizetype tamanho);

struct TLimitesRadio {
    int Ouvintes = 32;               ///< listeners at once; more are told to come back later
    int FolgaMs = 4000;              ///< audio sent at once, so the player can start at once
    int PassoMs = 200;               ///< how often each listener gets the audio that is due
    qint64 SaidaMaxima = 256 << 10;  ///< bytes a listener may leave unread (16 s); more drops it
    double Velocidade = 1;           ///< tests: the clock of the broadcast runs this much faster
};

struct TFaixaRadio {
    double Inicio = 0; ///< seconds into the loop
    QString Titulo;
};

class TTransmissao : public QObject {
public:
    /// Reads the loop `arquivo` (MP3) and its track list (same name, ".txt"). Without a readable
    /// loop the radio is off the air.
    explicit TTransmissao(const QString& arquivo, const TLimitesRadio& limites = {}, QObject* pai = nullptr);

    bool NoAr() const { return !FInicios.empty(); }
    /// The track playing now and the next one (empty when off the air or without a list).
    QString FaixaAtual() const;
    QString ProximaFaixa() const;
    /// Seconds until the track changes.
    double SegundosAteATroca() const;
    int Ouvintes() const { return int(FOuvintes.size()); }

    /// Takes a socket that asked for the stream: writes the answer head and then the loop, from
    /// where the broadcast is now, until it goes. False (socket untouched) when off or full.
    bool Ouvir(QTcpSocket* socket);

private:
    struct TOuvinte {
        QPointer<QTcpSocket> Socket;
        size_t Quadro = 0;   ///< next frame to send
        qint64 Entrada = 0;  ///< broadcast clock (ms) when it joined
        qint64 Enviados = 0; ///< frames sent
    };

    qint64 AgoraMs() const;
    double SegundosNoLaco() const;
    size_t FaixaEm(double segundos) const;
    void Enviar();

    TLimitesRadio FLimites;
    QByteArray FAudio;
    std::vector<qsizetype> FInicios; ///< where each frame starts in FAudio
    double FSegundosPorQuadro = 0;
    std::vector<TFaixaRadio> FFaixas;
    QElapsedTimer FRelogio;
    QTimer FPasso;
    std::vector<TOuvinte> FOuvintes;
};
