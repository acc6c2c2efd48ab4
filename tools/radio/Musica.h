// The radio's music: a small stereo synthesiser (plucked strings, brass, flute, pads, drums, a
// room) and the three tracks of the practice server's loop, played from written notes.
#pragma once

#include <QString>

#include <vector>

namespace Musica {

inline constexpr int Taxa = 44100;

/// A stereo recording, samples around -1..1.
struct TGravacao {
    std::vector<float> Esquerda;
    std::vector<float> Direita;
    double Segundos() const { return double(Esquerda.size()) / Taxa; }
};

struct TFaixaPronta {
    QString Titulo;
    TGravacao Audio;
};

/// The tracks of the loop, in playing order.
std::vector<TFaixaPronta> Faixas();

} // namespace Musica
