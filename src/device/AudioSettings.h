// How each sound is played: the three tables of the AudioManager, read from its template.
// The elements are <music>, <effect> and <pitch>, each with an id.
#pragma once

#include "device/Namespace.h"
#include "engine/scene/Element.h"

#include <map>
#include <string>

namespace Zelmorant::Trevanel::Audio {

struct AudioClipSetting {
    void Configure(const Element& element);

    std::string AssetName; // In the bundle of sounds; the id, unless the template names another.
    float MaxVolume = 1;
};

struct MusicClip : AudioClipSetting {
    void Configure(const Element& element);

    bool Loop = false;
    float FadeInTime = 0;
    float FadeOutTime = 0;
};

struct SFXClip : AudioClipSetting {};

struct PitchClip : AudioClipSetting {
    void Configure(const Element& element);

    float PitchFrequency = 0.1f; // Added to the pitch by every play.
    float PitchReset = 8;        // Seconds of quiet after which the pitch starts again from 1.
};

template <class Value>
using ById = std::map<std::string, Value, std::less<>>;

using MusicDict = ById<MusicClip>;
using SFXDict = ById<SFXClip>;
using PitchDict = ById<PitchClip>;

template <class Setting>
void ReadSettings(const Element& parent, std::string_view tag, ById<Setting>& table)
{
    for (const Element* element : parent.Data(tag))
        table[element->Require("id")].Configure(*element);
}

} // namespace Zelmorant::Trevanel::Audio
