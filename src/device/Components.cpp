#include "device/Components.h"

#include "device/AudioManager.h"
#include "device/AudioTriggers.h"

namespace Zelmorant::Trevanel {

void RegisterDeviceComponents(ComponentRegistry& registry)
{
    registry.Add<AudioManager, Audio::AudioAutoPlay, Audio::AudioButton, Audio::AudioSfxClick, Audio::SFXPlay>();
}

} // namespace Zelmorant::Trevanel
