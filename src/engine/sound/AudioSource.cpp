/*
 * Plays one clip at a time through an audio device that may be absent, keeping its settings in
 * m_Playback. Play stops the earlier voice before it starts a new one. Whether a sound is playing
 * is judged by engine time against m_EndTime and not by asking the device, so the answer does not
 * depend on having one.
 */
#include "engine/sound/AudioSource.h"

#include "engine/Engine.h"
#include "engine/sound/AudioClip.h"

#include <algorithm>
#include <limits>

namespace Keel {
namespace {

constexpr float kLowestPitch = 0.25f;
constexpr float kHighestPitch = 4;

IAudioDevice* Device()
{
    return Engine::Current().FindService<IAudioDevice>();
}

} // namespace

void AudioSource::SetPitch(float pitch)
{
    m_Playback.Pitch = std::clamp(pitch, kLowestPitch, kHighestPitch);
}

void AudioSource::SetVolume(float volume)
{
    m_Playback.Volume = std::clamp(volume, 0.f, 1.f);
    if (IAudioDevice* device = Device())
        device->SetVolume(m_Voice, m_Playback.Volume);
}

void AudioSource::Play()
{
    if (!m_Clip)
        return;
    Stop();
    // A 3-second clip at pitch 1.5 ends 2 seconds from now; a loop lasts until Stop sets the end
    // to 0.
    m_EndTime = m_Playback.Loop ? std::numeric_limits<double>::infinity()
                                : Engine::Current().Time() + m_Clip->Length() / m_Playback.Pitch;
    if (IAudioDevice* device = Device())
        m_Voice = device->Play(*m_Clip, m_Playback);
}

void AudioSource::Stop()
{
    m_EndTime = 0;
    if (IAudioDevice* device = Device())
        device->Stop(m_Voice);
}

bool AudioSource::IsPlaying() const
{
    return Engine::Current().Time() < m_EndTime;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    // The voice is not kept, so Stop and IsPlaying know nothing of this sound.
    if (IAudioDevice* device = Device())
        device->Play(clip, {.Volume = std::clamp(Volume() * volumeScale, 0.f, 1.f), .Pitch = m_Playback.Pitch});
}

// Game time stands still during a pause, so the sound has to as well.
void AudioSource::OnPause(bool paused)
{
    if (IAudioDevice* device = Device())
        device->SetPaused(paused);
}

} // namespace Keel
