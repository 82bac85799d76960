/*
 * Plays one clip at a time by sampling it at a running time. Configure reads clips and parameters
 * from the template, OnWake binds the clips to their objects, and from then on Play sets the
 * current clip and OnUpdate advances it. Updates are switched on by Play and off again when
 * nothing plays. m_Playing points into m_Clips, so that list must not change once a clip has
 * started.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/scene/Element.h"

#include <algorithm>
#include <utility>

namespace Keel {

void Animator::Play(std::string_view clip)
{
    // FindClip throws before anything has changed, so an unknown name leaves the current clip
    // playing.
    m_Playing = &FindClip(clip);
    m_Time = 0;
    m_Playing->Sample(0);
    SetUpdating(true);
}

void Animator::Stop()
{
    m_Playing = nullptr;
    SetUpdating(false);
}

void Animator::Finish()
{
    // The pointer is cleared before the last sample, so whatever that sets off sees no clip
    // playing. The clip's successor is not started here; OnUpdate does that.
    if (const Clip* finished = std::exchange(m_Playing, nullptr))
        finished->Sample(finished->Length());
    SetUpdating(false);
}

void Animator::SetBool(std::string_view parameter, bool value)
{
    Parameter& state = m_Parameters[IndexOf(parameter)];
    // Setting the same value again neither restarts nor changes the clip.
    if ((state.Value != 0) == value)
        return;
    state.Value = value ? 1 : 0;
    Play(value ? state.ClipName : state.ClipWhenFalse);
}

void Animator::SetTrigger(std::string_view parameter)
{
    Play(m_Parameters[IndexOf(parameter)].ClipName);
}

void Animator::SetFloat(std::string_view parameter, float value)
{
    Parameter& state = m_Parameters[IndexOf(parameter)];
    state.Value = value;
    const Clip& clip = FindClip(state.ClipName);
    // A value of 0.25 on a clip of 2 seconds shows it at 0.5. Values outside 0 to 1 are stored as
    // given, and tracks hold their first or last key there.
    clip.Sample(value * clip.Length());
}

void Animator::Configure(const Element& element)
{
    m_File = element.File;
    for (const Element* clip : element.Data("clip"))
        m_Clips.emplace_back(*clip);
    for (const Element* flag : element.Data("bool")) {
        bool initial = false;
        // Whether the attribute is present matters as well as its value: only then does OnWake
        // pose the object.
        const bool hasInitial = flag->Read("initial", initial);
        m_Parameters.push_back(
            {flag->Require("name"), flag->Require("true"), flag->Require("false"), initial ? 1.f : 0.f, hasInitial});
    }
    for (const std::string_view kind : {"trigger", "float"}) {
        for (const Element* parameter : element.Data(kind))
            m_Parameters.push_back({parameter->Require("name"), parameter->Require("clip")});
    }
}

void Animator::OnWake()
{
    // Binding comes first, because Sample skips tracks that have no object.
    for (Clip& clip : m_Clips)
        clip.Bind(Object());
    for (const Parameter& parameter : m_Parameters) {
        if (parameter.ShowsInitialValue) {
            // Play followed by Finish puts the object straight into the clip's end state, with no
            // motion.
            Play(parameter.Value != 0 ? parameter.ClipName : parameter.ClipWhenFalse);
            Finish();
        }
    }
}

void Animator::OnEnable()
{
    if (const auto clip = std::ranges::find_if(m_Clips, &Clip::Autoplays); clip != m_Clips.end())
        Play(clip->Name());
}

void Animator::OnUpdate()
{
    if (!m_Playing)
        return SetUpdating(false);
    const Clip& clip = *m_Playing;
    m_Time += Engine::Current().DeltaTime();
    // At 2.3 seconds a loop of 2 goes on from 0.3. Clip refuses a loop without length, so this
    // never divides by zero.
    if (clip.Loops())
        m_Time = std::fmod(m_Time, clip.Length());

    // Rounding must not make a clip outlast a wait of its length.
    constexpr float kTolerance = 1e-4f;
    if (clip.Loops() || m_Time < clip.Length() - kTolerance)
        return clip.Sample(m_Time);
    // Shows the exact end even when the frame stepped past it. The next clip then starts from 0.
    Finish();
    if (!clip.Next().empty())
        Play(clip.Next());
}

const Clip& Animator::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(m_Clips, name, &Clip::Name);
    if (found == m_Clips.end())
        ThrowUnknown("clip", name);
    return *found;
}

size_t Animator::IndexOf(std::string_view parameter) const
{
    // If two parameters share a name, the first one read is used.
    const auto found = std::ranges::find(m_Parameters, parameter, &Parameter::Name);
    if (found == m_Parameters.end())
        ThrowUnknown("parameter", parameter);
    return found - m_Parameters.begin();
}

void Animator::ThrowUnknown(std::string_view what, std::string_view name) const
{
    throw AssetError(m_File + ": " + Object().Path() + " has no " + std::string(what) + " \"" + std::string(name)
                     + '"');
}

} // namespace Keel
