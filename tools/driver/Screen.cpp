/*
 * Flattens the scene once, on construction, into placements ordered from back to front, and
 * answers every query from that list. Visibility comes from the clipped screen rectangle, while
 * reach comes from hit-testing a grid of points, so an object covered by another counts as visible
 * but not as pressable. An object with nothing left inside its clip may still be offered through
 * the scroll view above it, and a caller scrolls first and then takes a new Screen.
 */
#include "tools/driver/Screen.h"

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <ranges>

namespace Zelmorant::Trevanel::Driving {

using namespace Keel;

namespace {

// Where to try, as fractions of a side: the middle first, and near the edges for what is mostly covered.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.08f, 0.92f};
// Anything fainter is still fading in, or has nearly gone.
constexpr float kFaintestReadable = 0.3f;

Rect VisibleArea(const Placement& placement)
{
    return placement.ToScreen.Bounds(placement.Size).Intersection(placement.Clip);
}

// A button also answers to its handler alone: "PlayGoal" is any of "PlayGoal_1" to "PlayGoal_3".
bool IsNamed(const Placement& placement, std::string_view name)
{
    const std::string_view own = placement.Object->Name();
    return own == name || (own.substr(0, own.find('_')) == name && placement.Object->TryGet<Button>());
}

// An object that is not a button passes on its placement alone, while a button must also be
// interactable itself.
bool IsEnabled(const Placement& placement)
{
    const auto* button = placement.Object->TryGet<Button>();
    return placement.Interactive && placement.Alpha >= kFaintestReadable && (!button || button->IsInteractable());
}

} // namespace

Screen::Screen()
    : m_Placements(Engine::Current().GetScenes().Flatten())
{
}

std::optional<Vec2> Screen::PressPoint(std::string_view name) const
{
    for (const Placement& placement : m_Placements | std::views::reverse) {
        if (!IsNamed(placement, name) || !IsEnabled(placement))
            continue;
        // A match that is covered everywhere does not end the search, since one of the same name
        // further back may still have a free point.
        if (const std::optional<Vec2> point = PointOn(placement, false))
            return point;
    }
    return std::nullopt;
}

void Screen::ScrollTo(std::string_view name) const
{
    for (const Placement& placement : m_Placements | std::views::reverse) {
        if (ScrollView* list = IsNamed(placement, name) ? ListHiding(placement) : nullptr)
            return list->ScrollTo(*placement.Object);
    }
}

std::vector<std::string> Screen::Labels() const
{
    std::vector<std::string> texts;
    for (const Placement& placement : m_Placements) {
        const auto* label = placement.Object->TryGet<Label>();
        if (!label || label->Text().empty() || VisibleArea(placement).IsEmpty())
            continue;
        // The three alphas multiply, so a label at 0.5 with a text colour at 0.5 comes to 0.25 and
        // is left out, though each alone would pass.
        if (placement.Alpha * label->GetColor().A * label->TextColor().A >= kFaintestReadable)
            texts.push_back(label->PlainText());
    }
    return texts;
}

std::vector<std::string> Screen::Buttons() const
{
    std::vector<std::string> names;
    for (const Placement& placement : m_Placements) {
        if (placement.Object->TryGet<Button>() && IsEnabled(placement)
            && (PointOn(placement, false) || ListHiding(placement)))
            names.push_back(placement.Object->Name());
    }
    return names;
}

bool Screen::WantsAnswerOverAll() const
{
    return std::ranges::any_of(m_Placements, [this](const Placement& placement) {
        return placement.DrawLayer == Layer::System && placement.Object->TryGet<Button>() && PointOn(placement, false);
    });
}

// Tries up to 25 points within the visible part and returns the first whose hit is the object
// itself. With throughChildren a hit on a descendant counts too.
std::optional<Vec2> Screen::PointOn(const Placement& placement, bool throughChildren) const
{
    const Rect area = VisibleArea(placement);
    if (area.IsEmpty())
        return std::nullopt;
    for (const float across : kProbes) {
        for (const float down : kProbes) {
            const Vec2 point = area.Corner() + area.Size() * Vec2{across, down};
            const SceneObject* hit = Input::ObjectAt(m_Placements, point);
            if (hit == placement.Object || (hit && throughChildren && hit->IsWithin(*placement.Object)))
                return point;
        }
    }
    return std::nullopt;
}

ScrollView* Screen::ListHiding(const Placement& placement) const
{
    // Only an object with no visible area at all counts as hidden by its list. One that shows in
    // part but is covered gets no list.
    ScrollView* list = VisibleArea(placement).IsEmpty() ? placement.Object->TryGetAbove<ScrollView>() : nullptr;
    if (!list)
        return nullptr;
    // The rows of a list take the hits meant for it, hence the search through children. A list
    // that is itself covered or out of sight gives null.
    return PointOn(*std::ranges::find(m_Placements, &list->Object(), &Placement::Object), true) ? list : nullptr;
}

} // namespace Zelmorant::Trevanel::Driving
