/*
 * Adds the audio and device component types to the registry it is given, and keeps no state of its
 * own.
 */
#include "device/Components.h"

#include "device/AudioManager.h"
#include "device/AudioTriggers.h"
#include "device/DeviceUtils.h"

namespace Zelmorant::Trevanel {

void RegisterDeviceComponents(ComponentRegistry& registry)
{
    registry.Add<AudioManager, Audio::AudioAutoPlay, Audio::AudioButton, Audio::AudioSfxClick, Audio::SFXPlay>();
    registry.Add<DeviceUtils>();
}

} // namespace Zelmorant::Trevanel
