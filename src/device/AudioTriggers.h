// Small components with which a template plays a sound effect: on a click, on appearing, or when told to.
// Each names its effect in the attribute "effect".
#pragma once

#include "device/Namespace.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace Zelmorant::Trevanel::Audio {

// Plays when the button on the same object is clicked.
class AudioButton : public Component {
private:
    void Configure(const Element& element) override;
    void OnWake() override;

    std::string m_ID;
};

// The other name under which templates know it.
class AudioSfxClick : public AudioButton {};

// Plays when its object is made, unless "play-on-awake" is false.
class AudioAutoPlay : public Component {
private:
    void Configure(const Element& element) override;
    void OnWake() override;

    std::string m_ID;
    bool m_PlayOnAwake = true;
};

// For events that carry the id themselves.
class SFXPlay : public Component {
public:
    void PlayAudio(std::string_view sfxID);
};

} // namespace Zelmorant::Trevanel::Audio
