// What a player could see and press in the running game, worked out from the scene in one look.
// A view is good until the next frame.
#pragma once

#include "engine/scene/Scenes.h"

#include <optional>
#include <string>
#include <vector>

namespace Keel {
class ScrollView;
}

namespace Zelmorant::Trevanel::Driving {

class Screen {
public:
    Screen();

    // A point where a press would reach an enabled object of that name, the frontmost one that has such a point.
    std::optional<Keel::Vec2> PressPoint(std::string_view name) const;

    // Scrolls to an object of that name which only its list keeps out of reach.
    void ScrollTo(std::string_view name) const;

    // Both from the back to the front. The buttons include those that scrolling would bring within reach.
    std::vector<std::string> Labels() const;
    std::vector<std::string> Buttons() const;

    // Whether a button of the system, on an ad or a consent form, lies over the game.
    bool WantsAnswerOverAll() const;

private:
    std::optional<Keel::Vec2> PointOn(const Keel::Placement& placement, bool throughChildren) const;
    Keel::ScrollView* ListHiding(const Keel::Placement& placement) const;

    std::vector<Keel::Placement> m_Placements;
};

} // namespace Zelmorant::Trevanel::Driving
