/*
 * Runs a number up or down in a label through a tween, and capitalizes a text's first character. A
 * component on the label's object holds the handle of the running count, which lets a new count
 * replace the old one.
 */
#include "device/Extensions.h"

#include "engine/animation/Tween.h"
#include "engine/base/Text.h"
#include "engine/widgets/Label.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace Zelmorant::Trevanel::Extensions {

namespace {

// Sits beside a label that has been counted on, so that the count ends with the label.
struct CountingLabel : Component {
    RoutineHandle Count;
};

// Texts and callback are taken by value, because the routine outlives the call that starts it.
Routine Count(Ref<Label> label, int from, int to, std::string prefix, std::string suffix, float seconds,
              std::function<void()> onComplete)
{
    // In doubles, which hold every int exactly.
    const std::function<void(float)> show = [&](float progress) {
        // From 10 to 20 at progress 0.26 gives 12.6, shown as 13.
        label->SetText(prefix + std::to_string(std::lround(from + (1.0 * to - from) * progress)) + suffix);
    };
    co_await Tween::Value(0, 1, seconds, show);
    if (onComplete)
        onComplete();
}

} // namespace

RoutineHandle AnimateIntText(Label& label, int from, int to, std::string prefix, std::string suffix,
                             float animationTime, std::function<void()> onComplete)
{
    auto* counting = label.Object().TryGet<CountingLabel>();
    if (!counting)
        counting = &label.Object().Add<CountingLabel>();
    counting->StartRoutine(
        counting->Count, IfRunning::Overwrite,
        Count(label, from, to, std::move(prefix), std::move(suffix), animationTime, std::move(onComplete)));
    return counting->Count;
}

std::string FirstCharToUpper(std::string_view input, const Culture& culture)
{
    if (input.empty())
        throw std::invalid_argument("input cannot be empty");
    // Cut by character, not by byte, so a first letter of several bytes stays whole.
    const std::u32string characters = DecodeUtf8(input);
    return culture.ToUpper(EncodeUtf8(characters.substr(0, 1))) + EncodeUtf8(characters.substr(1));
}

} // namespace Zelmorant::Trevanel::Extensions
