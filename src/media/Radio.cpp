// The lobby's radio.
#include "media/Radio.h"

#include <algorithm>

namespace {

int Volume = 50;

} // namespace

int VolumeRadio()
{
    return Volume;
}

void DefinirVolumeRadio(int volume)
{
    Volume = std::clamp(volume, 0, 100);
}
