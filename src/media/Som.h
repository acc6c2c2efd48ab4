// Sound effects by name, from the Sons folder, at the effects volume.
#pragma once

#include <QString>
#include <QStringList>

/// Plays the effect "Sons\<efeito>.wav" at `VolumeEfeitos`, unless the sound is muted or that
/// volume is 0. A second call while it plays restarts it; different effects play together.
void TocarSom(const QString& efeito);

/// The key an effect is kept under: "wm" + its ASCII letters and digits in lower case, so names
/// that differ only in case or punctuation share one player ("Dados", "dados": "wmdados").
QString AliasDoEfeito(const QString& efeito);

/// The loudness (0..1) of an effect at a slider value 0..100: the square of the value, in
/// thousandths (100 gives 1, 50 gives 0.25, 3 gives 0).
double VolumeDoEfeito(int volume);

/// Whether the system has an audio output at all.
bool HaSaidaDeAudio();

/// Stops and frees every effect player (end of the program, before the application object goes).
void EncerrarSons();

/// Tests: every effect that would play is appended to `registro` instead of reaching the device,
/// and the system counts as having an audio output when `haSaida` (nullptr: the real device).
void DefinirRegistroSons(QStringList* registro, bool haSaida = true);
