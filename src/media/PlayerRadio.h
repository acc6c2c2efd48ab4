// The program's radio player: a Qt Multimedia stream with a small drawn bar (play/stop, state, volume).
#pragma once

#include "media/Radio.h"

#include <QMediaPlayer>

class QAudioOutput;
class QTimer;

class TPlayerQt : public TPlayerRadio {
    Q_OBJECT
public:
    explicit TPlayerQt(QWidget* pai);

    void Tocar(const QString& endereco) override;
    void DefinirVolume(int volume) override;
    int Volume() const override { return FVolume; }

    /// The state written on the bar ("No ar", "Conectando...", "Parada", "Sem sinal").
    QString Estado() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void Religar();
    QRect AreaBotao() const;
    QRect AreaVolume() const;
    void VolumeNoPonto(int x);

    QMediaPlayer* FPlayer;
    QAudioOutput* FSaida;
    QTimer* FReligar;
    QString FEndereco;
    int FVolume = 0;
    bool FLigado = false; ///< the user wants it playing
    bool FArrastando = false;
};
