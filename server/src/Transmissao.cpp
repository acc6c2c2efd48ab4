// The radio on the login web port: an MP3 loop sent as an endless stream, paced like a broadcast.
#include "Transmissao.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTcpSocket>

#include <cmath>

Q_LOGGING_CATEGORY(lcRadio, "velmor.radio")

std::optional<TQuadroMp3> LerQuadroMp3(const char* dados, qsizetype tamanho)
{
    // The header is four bytes, so fewer bytes cannot hold a frame.
    if (tamanho < 4)
        return std::nullopt;
    const auto b = reinterpret_cast<const unsigned char*>(dados);
    // A frame must begin with the 11 frame-sync bits all set.
    if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int versao = (b[1] >> 3) & 3;   // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
    const int camada = (b[1] >> 1) & 3;   // 1: layer III
    const int indiceTaxa = b[2] >> 4;
    const int indiceAmostragem = (b[2] >> 2) & 3;
    // Rejects the reserved version, any layer other than III, the free and invalid bitrate
    // indexes, and the reserved sampling index.
    if (versao == 1 || camada != 1 || indiceTaxa == 0 || indiceTaxa == 15 || indiceAmostragem == 3)
        return std::nullopt;
    static constexpr int TaxasMpeg1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int TaxasMpeg2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr int Amostragens[] = {44100, 48000, 32000};
    const bool mpeg1 = versao == 3;
    const int kbps = (mpeg1 ? TaxasMpeg1 : TaxasMpeg2)[indiceTaxa];
    // MPEG 2 halves the MPEG 1 rates and MPEG 2.5 quarters them, so index 0 gives 44100, 22050 or
    // 11025 Hz.
    const int amostragem = Amostragens[indiceAmostragem] >> (mpeg1 ? 0 : versao == 2 ? 1 : 2);
    const int enchimento = (b[2] >> 1) & 1;
    TQuadroMp3 quadro;
    quadro.Amostras = mpeg1 ? 1152 : 576;
    quadro.Taxa = amostragem;
    // Frame length in bytes. For MPEG 1 at 128 kbit/s and 44100 Hz, 144000*128/44100 gives 417
    // after integer division, or 418 with the padding bit set.
    quadro.Tamanho = (mpeg1 ? 144000 : 72000) * kbps / amostragem + enchimento;
    return quadro;
}

namespace {

/// "início;título" lines of the track list.
std::vector<TFaixaRadio> LerFaixas(const QString& arquivo)
{
    std::vector<TFaixaRadio> faixas;
    QFile lista(arquivo);
    if (!lista.open(QIODevice::ReadOnly))
        return faixas;
    // Only the first 64 KiB of the list is read. Lines with no ';', an empty, unparsable or
    // negative start, are skipped. Titles are trimmed, which also drops a trailing '\r'.
    for (const QByteArray& linha : lista.read(64 * 1024).split('\n')) {
        const qsizetype separador = linha.indexOf(';');
        bool ok = false;
        const double inicio = linha.left(separador).toDouble(&ok);
        if (separador > 0 && ok && inicio >= 0)
            faixas.push_back({inicio, QString::fromUtf8(linha.mid(separador + 1).trimmed())});
    }
    return faixas;
}

QByteArray CabecalhoStream()
{
    // There is no Content-Length: the body never ends, and only closing the connection stops it.
    return "HTTP/1.1 200 OK\r\n"
           "Content-Type: audio/mpeg\r\n"
           "Cache-Control: no-cache, no-store\r\n"
           "Connection: close\r\n"
           "icy-name: R\xC3\xA1" "dio Velmor\r\n"
           "\r\n";
}

} // namespace

TTransmissao::TTransmissao(const QString& arquivo, const TLimitesRadio& limites, QObject* pai)
    : QObject(pai)
    , FLimites(limites)
{
    // The broadcast clock starts at construction, so each listener joins wherever the loop has
    // reached by then.
    FRelogio.start();
    // The timer is wired even when the radio is off. In that case Ouvir refuses every listener and
    // never starts it.
    FPasso.setInterval(FLimites.PassoMs);
    connect(&FPasso, &QTimer::timeout, this, &TTransmissao::Enviar);
    QFile mp3(arquivo);
    if (arquivo.isEmpty() || !mp3.open(QIODevice::ReadOnly)) {
        qCWarning(lcRadio) << "rádio fora do ar: sem" << arquivo;
        return;
    }
    FAudio = mp3.readAll();
    // The loop must be frames from end to end, all of one rate: a listener may join at any of them.
    int taxa = 0;
    int amostras = 0;
    for (qsizetype i = 0; i < FAudio.size();) {
        const std::optional<TQuadroMp3> quadro = LerQuadroMp3(FAudio.constData() + i, FAudio.size() - i);
        // A bad header, a change of rate or of samples per frame, or a frame running past the end
        // of the file rejects the whole loop. Clearing FInicios is what makes NoAr false.
        if (!quadro || (taxa && (quadro->Taxa != taxa || quadro->Amostras != amostras)) || i + quadro->Tamanho > FAudio.size()) {
            qCWarning(lcRadio) << "rádio fora do ar:" << arquivo << "não é um MP3 contínuo (byte" << i << ")";
            FInicios.clear();
            return;
        }
        taxa = quadro->Taxa;
        amostras = quadro->Amostras;
        FInicios.push_back(i);
        i += quadro->Tamanho;
    }
    if (FInicios.empty())
        return;
    // For example, 1152 samples at 44100 Hz gives about 26.1 ms per frame.
    FSegundosPorQuadro = double(amostras) / taxa;
    // The track list sits beside the loop: "radio.mp3" gives "radio.txt".
    QString lista = arquivo;
    if (lista.endsWith(QLatin1String(".mp3")))
        lista.chop(4);
    FFaixas = LerFaixas(lista + QStringLiteral(".txt"));
    qCInfo(lcRadio) << "rádio no ar:" << FInicios.size() * FSegundosPorQuadro << "s," << FFaixas.size() << "faixas";
}

qint64 TTransmissao::AgoraMs() const
{
    // Velocidade scales the real elapsed time; at 1 the broadcast clock is wall time.
    return qint64(double(FRelogio.elapsed()) * FLimites.Velocidade);
}

double TTransmissao::SegundosNoLaco() const
{
    const double laco = double(FInicios.size()) * FSegundosPorQuadro;
    // Taking the position modulo the loop length makes the broadcast wrap forever. The result is 0
    // when off the air.
    return laco > 0 ? std::fmod(double(AgoraMs()) / 1000.0, laco) : 0;
}

size_t TTransmissao::FaixaEm(double segundos) const
{
    size_t atual = 0;
    // Picks the last entry, in list order, whose start is at or before `segundos`. Before every
    // start, it yields entry 0.
    for (size_t i = 0; i < FFaixas.size(); ++i)
        if (FFaixas[i].Inicio <= segundos)
            atual = i;
    return atual;
}

QString TTransmissao::FaixaAtual() const
{
    return NoAr() && !FFaixas.empty() ? FFaixas[FaixaEm(SegundosNoLaco())].Titulo : QString();
}

QString TTransmissao::ProximaFaixa() const
{
    // After the last track, wraps around to the first.
    return NoAr() && !FFaixas.empty() ? FFaixas[(FaixaEm(SegundosNoLaco()) + 1) % FFaixas.size()].Titulo : QString();
}

double TTransmissao::SegundosAteATroca() const
{
    if (!NoAr())
        return 0;
    const double agora = SegundosNoLaco();
    const size_t atual = FaixaEm(agora);
    // The end is the next track's start or, after the last track, the loop's end. The countdown
    // does not look past the wrap.
    const double fim = !FFaixas.empty() && atual + 1 < FFaixas.size() ? FFaixas[atual + 1].Inicio
                                                                        : double(FInicios.size()) * FSegundosPorQuadro;
    return std::max(0.0, fim - agora);
}

bool TTransmissao::Ouvir(QTcpSocket* socket)
{
    if (!NoAr() || Ouvintes() >= FLimites.Ouvintes)
        return false;
    TOuvinte ouvinte;
    ouvinte.Socket = socket;
    ouvinte.Entrada = AgoraMs();
    // The listener starts at the frame the broadcast is playing now, so all listeners hear the
    // same moment.
    ouvinte.Quadro = size_t(SegundosNoLaco() / FSegundosPorQuadro) % FInicios.size();
    FOuvintes.push_back(ouvinte);
    socket->write(CabecalhoStream());
    qCInfo(lcRadio) << "ouvinte" << socket->peerAddress().toString() << "(" << Ouvintes() << "no ar)";
    if (!FPasso.isActive())
        FPasso.start();
    // Sending at once delivers the FolgaMs head start without waiting for the first tick.
    Enviar();
    return true;
}

void TTransmissao::Enviar()
{
    const qint64 agora = AgoraMs();
    // Head start in frames: 4000 ms at 26.1 ms per frame gives 153.
    const auto folga = qint64(FLimites.FolgaMs / 1000.0 / FSegundosPorQuadro);
    std::erase_if(FOuvintes, [&](TOuvinte& ouvinte) {
        QTcpSocket* socket = ouvinte.Socket;
        // Drops listeners whose socket was deleted, which makes the QPointer null, or is no longer
        // connected.
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
            return true;
        // A listener that stopped reading would make its unread audio grow for ever.
        if (socket->bytesToWrite() > FLimites.SaidaMaxima) {
            qCInfo(lcRadio) << "ouvinte que não lê desligado:" << socket->peerAddress().toString();
            socket->abort();
            return true;
        }
        // Frames owed are the head start plus the frames elapsed since joining. The loop below
        // sends exactly up to that count in a single write.
        const auto devidos = folga + qint64(double(agora - ouvinte.Entrada) / 1000.0 / FSegundosPorQuadro);
        if (ouvinte.Enviados >= devidos)
            return false;
        QByteArray lote;
        for (; ouvinte.Enviados < devidos; ++ouvinte.Enviados) {
            const qsizetype inicio = FInicios[ouvinte.Quadro];
            ouvinte.Quadro = (ouvinte.Quadro + 1) % FInicios.size();
            // The frame after the last wraps to 0, so the last frame ends at the end of FAudio.
            const qsizetype fim = ouvinte.Quadro == 0 ? FAudio.size() : FInicios[ouvinte.Quadro];
            lote.append(FAudio.constData() + inicio, fim - inicio);
        }
        socket->write(lote);
        return false;
    });
    // With no listeners left, the timer stops; the next Ouvir starts it again.
    if (FOuvintes.empty())
        FPasso.stop();
}
