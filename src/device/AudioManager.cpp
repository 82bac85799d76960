/*
 * Turns the template's tables into audio sources and plays them by id. Configure has to fill the
 * tables before Init, which makes one source for each music and pitch entry and a shared one for
 * the effects. A music track can have a fade, a delayed start and a delayed stop under way, and
 * the calls that play, stop, pause and resume it work by starting or killing these.
 */
#include "device/AudioManager.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/AudioClip.h"
#include "engine/widgets/Button.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/essentials/AssetBundleManager.h"

namespace Zelmorant::Trevanel {
namespace {

constexpr double kShortestRepeat = 0.1;
constexpr double kStopDelay = 2;

// Gives null for an unknown id. The result points into a std::map, whose entries stay in place
// when others are added, so delayed calls and routines may hold on to it.
template <class Table>
auto* Lookup(Table& table, std::string_view id)
{
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

void AudioManager::Configure(const Element& element)
{
    Audio::ReadSettings(element, "music", m_MusicDict);
    Audio::ReadSettings(element, "effect", m_SfxDict);
    Audio::ReadSettings(element, "pitch", m_PitchDict);
}

void AudioManager::Init()
{
    m_SFXSource = AddSource("Effects");
    for (const auto& [id, clip] : m_MusicDict) {
        AudioSource& source = AddSource(id);
        source.SetLoop(clip.Loop);
        m_Tracks[id] = {source, clip};
    }
    for (const auto& [id, clip] : m_PitchDict)
        m_PitchTracks[id] = {AddSource(id), clip};

    Keep(Engine::Current().GetInput().OnButtonClicked.Subscribe([this](Button& button) {
        PlayAudioClip(button.Sound().empty() ? AudioConstants::ClickButton : button.Sound());
    }));
}

AudioSource& AudioManager::AddSource(const std::string& name)
{
    return Engine::Current().GetScenes().Create(name, &Object()).Add<AudioSource>();
}

std::shared_ptr<const AudioClip> AudioManager::GetAudioAsset(const std::string& assetName)
{
    // The null entry goes in before the load, so a failed load leaves it there and later calls
    // return null without trying again.
    const auto [entry, isNew] = m_LoadedAssets.try_emplace(assetName);
    if (isNew) {
        if (const auto asset = AssetBundleManager::Instance().LoadAsset(Constants::SoundsBundle, assetName))
            entry->second = AudioClip::Load(asset->File);
    }
    return entry->second;
}

void AudioManager::PlayAudioClip(std::string_view id)
{
    const Audio::SFXClip* setting = Lookup(m_SfxDict, id);
    if (!m_EffectsAllowed || !setting || !Vurl::SoundsOn())
        return;

    const double now = Engine::Current().Time();
    // Measured from the last play that sounded, not from the last request: of requests at 1.00,
    // 1.06 and 1.12 the second is dropped and the third plays.
    if (const double* last = Lookup(m_SfxLastPlayed, id); last && now - *last < kShortestRepeat)
        return;

    if (const auto clip = GetAudioAsset(setting->AssetName)) {
        m_SFXSource->PlayOneShot(*clip, setting->MaxVolume);
        m_SfxLastPlayed[std::string(id)] = now;
    }
}

void AudioManager::PlayPitchClip(std::string_view trackID, float delay)
{
    PitchTrack* track = Lookup(m_PitchTracks, trackID);
    if (!track || !Vurl::SoundsOn())
        return;
    track->Source->Stop();
    CallDelayed(delay, [this, track] { SoundPitchTrack(*track); });
}

void AudioManager::SoundPitchTrack(PitchTrack& track)
{
    const double now = Engine::Current().Time();
    // With a step of 0.1, quick plays sound at pitch 1, 1.1 and 1.2. A gap longer than PitchReset
    // takes the next one back to 1.
    if (now - track.PitchTime > track.Clip.PitchReset)
        track.Pitch = 1;
    track.Source->SetClip(GetAudioAsset(track.Clip.AssetName));
    track.Source->SetVolume(track.Clip.MaxVolume);
    track.Source->SetPitch(track.Pitch);
    track.Source->Play();
    track.Pitch += track.Clip.PitchFrequency;
    track.PitchTime = now;
}

void AudioManager::PlayAudioTrack(std::string_view trackID, bool fadeIn, float delay)
{
    AudioTrack* track = Lookup(m_Tracks, trackID);
    if (!track || !Vurl::MusicOn())
        return;
    track->Source->SetClip(GetAudioAsset(std::string(trackID)));

    // Has to be read before the kill. A track caught in its fade-out needs its volume raised
    // again, while a muted one stays silent until ResumeTracks.
    const bool wasFadingOut = track->PendingStop.IsRunning();
    track->PendingStop.Kill();
    if (!track->Source->IsPlaying()) {
        StartRoutine(track->PendingStart, IfRunning::Overwrite, StartTrack(track, fadeIn, delay));
        return;
    }
    if (wasFadingOut && !track->Muted)
        BringUp(*track, fadeIn);
    track->Source->Play();
}

Routine AudioManager::StartTrack(AudioTrack* track, bool fadeIn, float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    track->Muted = false;
    // A former fade may have left any volume, so a fade-in has to start from silence. Without one,
    // BringUp sets the full volume at once.
    track->Source->SetVolume(0);
    BringUp(*track, fadeIn);
    track->Source->Play();
}

void AudioManager::StopAudioTrack(std::string_view trackID, bool fadeOut)
{
    AudioTrack* track = Lookup(m_Tracks, trackID);
    if (!track)
        return;
    // A track that is not playing may still be waiting out the delay of its start, and Halt
    // cancels that too.
    if (!fadeOut || !track->Source->IsPlaying()) {
        Halt(*track);
    } else if (!track->PendingStop.IsRunning()) {
        // The halt comes kStopDelay after the fade begins, whatever the fade's length: a
        // FadeOutTime of 1 leaves a second of silence before it, and one of 3 is cut off after 2
        // seconds.
        FadeTo(*track, 0, track->Clip.FadeOutTime);
        track->PendingStop = CallDelayed(kStopDelay, [track] { Halt(*track); });
    }
}

bool AudioManager::IsTrackPlaying(std::string_view trackID) const
{
    const AudioTrack* track = Lookup(m_Tracks, trackID);
    return track && track->Source->IsPlaying();
}

void AudioManager::ShutOffMusic()
{
    for (auto& [id, track] : m_Tracks)
        Halt(track);
}

void AudioManager::PauseTracks()
{
    for (auto& [id, track] : m_Tracks) {
        // Marks the tracks that were playing, so that ResumeTracks raises only these.
        track.Muted = track.Source->IsPlaying();
        if (track.Muted)
            FadeTo(track, 0, 0);
    }
}

void AudioManager::ResumeTracks()
{
    for (auto& [id, track] : m_Tracks) {
        if (!track.Muted || !Vurl::MusicOn())
            continue;
        track.Muted = false;
        // A track that is about to stop keeps its silence, or it would be heard again until the
        // halt.
        if (!track.PendingStop.IsRunning())
            BringUp(track, false);
    }
}

void AudioManager::BringUp(AudioTrack& track, bool fadeIn)
{
    FadeTo(track, track.Clip.MaxVolume, fadeIn ? track.Clip.FadeInTime : 0);
}

// Every change of volume ends the fade before it, which would otherwise carry on and undo the change.
void AudioManager::FadeTo(AudioTrack& track, float volume, float seconds)
{
    const auto setVolume = [source = track.Source](float value) { source->SetVolume(value); };
    track.Fade.Kill();
    // A fade starts from the volume of the moment, so one that replaces another goes on without a
    // jump.
    if (seconds > 0)
        track.Fade = StartRoutine(Tween::Value(track.Source->Volume(), volume, seconds, setVolume));
    else
        setVolume(volume);
}

void AudioManager::Halt(AudioTrack& track)
{
    track.Source->Stop();
    track.Fade.Kill();
    track.PendingStart.Kill();
    track.PendingStop.Kill();
}

} // namespace Zelmorant::Trevanel
