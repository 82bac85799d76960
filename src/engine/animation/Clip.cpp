/*
 * Reads keyframe tracks from a template and applies them to scene objects. Each track resolves its
 * property name to a setter once, while loading, so sampling only computes a value and calls it.
 * Values travel as colours, with plain numbers in the red channel. Bind has to run before Sample,
 * which passes over tracks without an object.
 */
#include "engine/animation/Clip.h"

#include "engine/scene/Element.h"
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace Keel {
namespace {

// The setters capture nothing, so a track can keep a plain function pointer.
struct Property {
    std::string_view Name;
    void (*Apply)(SceneObject&, Color);
};

// clang-format off
constexpr auto kProperties = std::to_array<Property>({
    {"x",        [](SceneObject& o, Color v) { o.SetPosition({v.R, o.Position().Y}); }},
    {"y",        [](SceneObject& o, Color v) { o.SetPosition({o.Position().X, v.R}); }},
    {"scale",    [](SceneObject& o, Color v) { o.SetScale(v.R); }},
    {"scale-x",  [](SceneObject& o, Color v) { o.SetScale({v.R, o.Scale().Y}); }},
    {"scale-y",  [](SceneObject& o, Color v) { o.SetScale({o.Scale().X, v.R}); }},
    {"rotation", [](SceneObject& o, Color v) { o.SetRotation(v.R); }},
    {"alpha",    [](SceneObject& o, Color v) { o.SetAlpha(v.R); }},
    {"active",   [](SceneObject& o, Color v) { o.SetActive(v.R != 0); }},
    {"width",    [](SceneObject& o, Color v) { o.EditLayout().Width = Length::Fixed(v.R); }},
    {"height",   [](SceneObject& o, Color v) { o.EditLayout().Height = Length::Fixed(v.R); }},
    {"color",    [](SceneObject& o, Color v) { o.Get<Graphic>().SetColor(v); }},
    {"amount",   [](SceneObject& o, Color v) { o.Get<Panel>().SetAmount(v.R); }},
});
// clang-format on

Color ParseValue(const Element& track, std::string_view property, std::string_view word)
{
    if (property == "color")
        return track.ParseColorValue(word);
    // These words become 1 and 0, which is what "active" tests for.
    if (word == "true" || word == "false")
        return {word == "true" ? 1.f : 0.f};
    return {track.ParseNumber(word)};
}

} // namespace

Clip::Track::Track(const Element& element)
{
    const std::string& name = element.Require("property");
    const auto property = std::ranges::find(kProperties, name, &Property::Name);
    if (property == kProperties.end())
        element.Fail("there is no property \"" + name + '"');
    Apply = property->Apply;

    float delay = 0;
    element.Read("delay", delay);
    element.Read("target", TargetName);
    // With a delay of 1, the keys "0 0, 0.5 1 outBack" land at 1 and 1.5 seconds, and the easing
    // shapes the way to the second.
    for (const auto text : element.Require("keys") | std::views::split(',')) {
        const std::vector<std::string_view> words = Words(std::string_view(text.begin(), text.end()));
        // A wrong number of words passes as linear here and is caught by the next check.
        const std::optional<Ease> arrival = words.size() == 3 ? ParseEase(words[2]) : Ease::Linear;
        if (words.size() < 2 || words.size() > 3 || !arrival)
            element.Fail("a key is a time, a value and perhaps an easing");
        // Being active has no halfway: an eased value would leave 0 just after the earlier key and
        // switch the object on too soon. A step holds the old value until the key's own time.
        Keys.push_back({delay + element.ParseNumber(words[0]), ParseValue(element, name, words[1]),
                        name == "active" ? Ease::Step : *arrival});
    }
    // Equal times are allowed and make a jump. ValueAt relies on both the order and at least one
    // key.
    if (Keys.empty() || !std::ranges::is_sorted(Keys, {}, &Key::Time))
        element.Fail("needs keys in the order of their times");
    element.RejectUnclaimedAttributes();
}

Color Clip::Track::ValueAt(float time) const
{
    // Finds the first key later than the time, so at a key's own time that key already counts, and
    // of several at one time the last. The two keys used below therefore never share a time, and
    // the division is sound.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    // Before the first key, a delay included, its value already holds.
    if (next == Keys.begin())
        return next->Value;
    const Key& previous = *(next - 1);
    if (next == Keys.end() || next->Value == previous.Value)
        return previous.Value;
    return Lerp(previous.Value, next->Value,
                Eased(next->Arrival, (time - previous.Time) / (next->Time - previous.Time)));
}

Clip::Clip(const Element& element)
    : m_Name(element.Require("name"))
{
    // The latest last key sets the length: tracks that end at 0.4 and 0.7 give 0.7. A length
    // attribute then replaces it, to hold the end or cut it short.
    for (const Element* track : element.Data("track"))
        m_Length = std::max(m_Length, m_Tracks.emplace_back(*track).Keys.back().Time);
    element.Read("length", m_Length);
    element.Read("loop", m_Loops);
    element.Read("next", m_Next);
    element.Read("autoplay", m_Autoplays);
    element.RejectUnclaimedAttributes();
    if (m_Loops && m_Length <= 0)
        element.Fail("a loop needs a length");
}

void Clip::Bind(SceneObject& root)
{
    // A track that names no target drives the root itself.
    for (Track& track : m_Tracks)
        track.Target = track.TargetName.empty() ? root : root.Find(track.TargetName);
}

void Clip::Sample(float time) const
{
    for (const Track& track : m_Tracks) {
        if (track.Target)
            track.Apply(*track.Target, track.ValueAt(time));
    }
}

} // namespace Keel
