// The machine's sound card, through SDL2_mixer.
// Only a program with a window opens it: engine.Provide<IAudioDevice>(OpenSdlAudioDevice()).
#pragma once

#include "engine/sound/IAudioDevice.h"

#include <memory>

namespace Keel {

// Without a sound card it logs the reason and gives a device that stays silent. One may be open at a time.
std::shared_ptr<IAudioDevice> OpenSdlAudioDevice();

} // namespace Keel
