// The lobby's radio: its volume, shared by the options and the board's slider.
#pragma once

/// The radio's volume, 0..100.
int VolumeRadio();
/// Sets the radio's volume (cut to 0..100).
void DefinirVolumeRadio(int volume);
