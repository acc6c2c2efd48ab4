// The program's radio player: a Qt Multimedia stream with a small drawn bar (play/stop, state, volume).
#include "media/PlayerRadio.h"

#include "app/Controles.h"

#include <QAudio>
#include <QAudioOutput>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

const QColor Fundo(0x1D, 0x15, 0x0C);
const QColor Dourado(0xE0, 0xA5, 0x26);
const QColor Creme(0xF3, 0xE6, 0xC4);

/// A stream that broke off is asked for again after this long, while the user wants it on.
constexpr int EsperaReligarMs = 15000;

} // namespace

TPlayerQt::TPlayerQt(QWidget* pai)
    : TPlayerRadio(pai)
    , FPlayer(new QMediaPlayer(this))
    , FSaida(new QAudioOutput(this))
    , FReligar(new QTimer(this))
{
    setObjectName(QStringLiteral("PlayerRadio"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Rádio Velmor"));
    FPlayer->setAudioOutput(FSaida);
    // The player, its audio output and the reconnect timer are created as children of this bar, so
    // Qt deletes them with it; the output is attached once here, and DefinirVolume only changes
    // its level.
    FReligar->setSingleShot(true);
    // Single shot: each end of the stream or error arms one retry 15 s later, and starting it
    // again only restarts that one wait, so failures never pile up retries.
    FReligar->setInterval(EsperaReligarMs);
    connect(FReligar, &QTimer::timeout, this, &TPlayerQt::Religar);
    connect(FPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus situacao) {
        // An endless stream only ends when the connection does.
        if (situacao == QMediaPlayer::EndOfMedia && FLigado)
            FReligar->start();
        // Estado reads the media status, so the state line is repainted on every change.
        update();
    });
    connect(FPlayer, &QMediaPlayer::playbackStateChanged, this, qOverload<>(&QWidget::update));
    connect(FPlayer, &QMediaPlayer::errorOccurred, this, [this] {
        // After the user stops, FLigado is already false, so errors coming from that stop arm no
        // retry.
        if (FLigado)
            FReligar->start();
        update();
    });
}

void TPlayerQt::Tocar(const QString& endereco)
{
    FEndereco = endereco;
    // Set before Religar, so the bar reads "Conectando..." at once instead of "Parada".
    FLigado = true;
    Religar();
}

void TPlayerQt::Religar()
{
    // Stopping the timer first ends the "Sem sinal" that a pending retry shows; stopping the
    // player before setSource makes a fresh connection even to the same address.
    FReligar->stop();
    FPlayer->stop();
    FPlayer->setSource(QUrl(FEndereco));
    FPlayer->play();
    update();
}

void TPlayerQt::DefinirVolume(int volume)
{
    // FVolume keeps the slider value (150 gives 100, -5 gives 0), and that is what Volume()
    // returns; only the output gets the converted level.
    FVolume = std::clamp(volume, 0, 100);
    // The slider is heard as loudness: a logarithmic scale, as the system's own volume controls.
    FSaida->setVolume(float(QAudio::convertVolume(FVolume / 100.0, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale)));
    update();
}

QString TPlayerQt::Estado() const
{
    // Checked in order: not wanted wins over any error, then an error or a pending retry; "No ar"
    // needs buffered media and the playing state.
    if (!FLigado)
        return QStringLiteral("Parada");
    if (FPlayer->error() != QMediaPlayer::NoError || FReligar->isActive())
        return QStringLiteral("Sem sinal");
    switch (FPlayer->mediaStatus()) {
    case QMediaPlayer::BufferedMedia:
    case QMediaPlayer::BufferingMedia:
        return FPlayer->playbackState() == QMediaPlayer::PlayingState ? QStringLiteral("No ar") : QStringLiteral("Conectando...");
    default:
        return QStringLiteral("Conectando...");
    }
}

QRect TPlayerQt::AreaBotao() const
{
    // A 24 x 24 square 3 px from the left, centred in height: a height of 30 puts its top at 3.
    return QRect(3, (height() - 24) / 2, 24, 24);
}

QRect TPlayerQt::AreaVolume() const
{
    // A 46 x 8 bar ending 6 px before the right edge: a width of 200 puts its left at 148.
    return QRect(width() - 52, height() / 2 - 4, 46, 8);
}

void TPlayerQt::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.fillRect(rect(), Qt::black);
    pintor.setPen(Dourado);
    pintor.setBrush(Fundo);
    // The half-pixel inset keeps the antialiased 1 px border inside the widget, over the black
    // corners filled just before.
    pintor.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    const QRect botao = AreaBotao();
    pintor.setBrush(QColor(0x55, 0x3A, 0x14));
    pintor.drawEllipse(botao.adjusted(1, 1, -1, -1));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Creme);
    const QPointF c = QRectF(botao).center();
    // The symbol is what a click does: a square (stop) while on, a triangle (play) while off.
    if (FLigado) {
        pintor.drawRect(QRectF(c.x() - 4, c.y() - 4, 8, 8));
    } else {
        QPainterPath triangulo;
        triangulo.moveTo(c.x() - 3, c.y() - 5);
        triangulo.lineTo(c.x() + 5, c.y());
        triangulo.lineTo(c.x() - 3, c.y() + 5);
        triangulo.closeSubpath();
        pintor.drawPath(triangulo);
    }

    // The text column between the button and the volume bar: with the button's right at 26 and the
    // bar at 148 it runs from 31 to 143, 5 px clear of each.
    const QRect textos(botao.right() + 5, 2, AreaVolume().left() - botao.right() - 9, height() - 4);
    pintor.setPen(Creme);
    pintor.setFont(FontePixels(QStringLiteral("Tahoma"), 11, true));
    pintor.drawText(textos.adjusted(0, 0, 0, -textos.height() / 2), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Rádio Velmor"));
    pintor.setPen(Dourado);
    pintor.setFont(FontePixels(QStringLiteral("Tahoma"), 10));
    pintor.drawText(textos.adjusted(0, textos.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, Estado());

    const QRect volume = AreaVolume();
    pintor.setPen(QPen(Dourado, 1));
    pintor.setBrush(Qt::black);
    pintor.drawRoundedRect(QRectF(volume), 3, 3);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Dourado);
    // The fill takes FVolume percent of the 44 inner pixels: 50 gives 22 px.
    pintor.drawRoundedRect(QRectF(volume.left() + 1, volume.top() + 1, (volume.width() - 2) * FVolume / 100.0, volume.height() - 2), 2, 2);
}

void TPlayerQt::VolumeNoPonto(int x)
{
    const QRect volume = AreaVolume();
    // With the bar at 148 and 46 wide, x = 171 gives 23 * 100 / 46 = 50; going through
    // AjustarVolumeRadio keeps VolumeRadio in step before it reaches this player.
    AjustarVolumeRadio(std::clamp((x - volume.left()) * 100 / volume.width(), 0, 100));
}

void TPlayerQt::mousePressEvent(QMouseEvent* evento)
{
    const QPoint ponto = evento->position().toPoint();
    if (AreaBotao().contains(ponto)) {
        if (FLigado) {
            // FLigado is cleared before the stop, so the signals the stop raises arm no retry;
            // play needs an address given before.
            FLigado = false;
            FReligar->stop();
            FPlayer->stop();
            update();
        } else if (!FEndereco.isEmpty()) {
            Tocar(FEndereco);
        }
    } else if (AreaVolume().adjusted(-3, -6, 3, 6).contains(ponto)) {
        FArrastando = true;
        VolumeNoPonto(ponto.x());
    }
}

void TPlayerQt::mouseMoveEvent(QMouseEvent* evento)
{
    // Any move without the left button ends the drag, so no release handler is needed.
    if (FArrastando && (evento->buttons() & Qt::LeftButton))
        VolumeNoPonto(int(evento->position().x()));
    else
        FArrastando = false;
}
