/*
 * Three ways to reach PlayEffect, which hands the id to the AudioManager if there is one: a
 * button's click, the object's wake, or a direct call.
 */
#include "device/AudioTriggers.h"

#include "device/AudioManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Element.h"
#include "engine/widgets/Button.h"

namespace Zelmorant::Trevanel::Audio {
namespace {

// Asking for the instance before start-up has made it would leave the game with an empty manager.
void PlayEffect(std::string_view id)
{
    if (AudioManager::HasInstance())
        AudioManager::Instance().PlayAudioClip(id);
}

} // namespace

void AudioButton::Configure(const Element& element)
{
    m_ID = element.Require("effect");
}

void AudioButton::OnWake()
{
    Keep(Engine::Current().GetInput().OnButtonClicked.Subscribe([this](Button& button) {
        // The event is not tied to one button, so the component picks out its own object by
        // address. AudioManager hears the same click and asks for its own sound as well.
        if (&button.Object() == &Object())
            PlayEffect(m_ID);
    }));
}

void AudioAutoPlay::Configure(const Element& element)
{
    m_ID = element.Require("effect");
    element.Read("play-on-awake", m_PlayOnAwake);
}

void AudioAutoPlay::OnWake()
{
    // A wake before the manager exists or allows effects stays silent, and the effect is not made
    // up for later.
    if (m_PlayOnAwake)
        PlayEffect(m_ID);
}

void SFXPlay::PlayAudio(std::string_view sfxID)
{
    PlayEffect(sfxID);
}

} // namespace Zelmorant::Trevanel::Audio
