/*
 * Reads the sound settings from their template elements; ReadSettings calls the Configure of the
 * table's own type, so the derived ones must call the base, or asset and volume would go unread.
 */
#include "device/AudioSettings.h"

namespace Zelmorant::Trevanel::Audio {

void AudioClipSetting::Configure(const Element& element)
{
    if (!element.Read("asset", AssetName))
        AssetName = element.Require("id");
    element.Read("volume", MaxVolume);
}

void MusicClip::Configure(const Element& element)
{
    AudioClipSetting::Configure(element);
    element.Read("loop", Loop);
    element.Read("fade-in", FadeInTime);
    element.Read("fade-out", FadeOutTime);
}

void PitchClip::Configure(const Element& element)
{
    AudioClipSetting::Configure(element);
    element.Read("step", PitchFrequency);
    element.Read("reset", PitchReset);
}

} // namespace Zelmorant::Trevanel::Audio
