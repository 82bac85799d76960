// A walk through every screen of the game, with its windows, popups and tooltips, that stops wherever each has come to
// rest: the language tests read the texts at each stop, and the rest tests watch every frame on the way.
#pragma once

#include "tests/app/support/GameFixture.h"

#include <initializer_list>
#include <string>

namespace Zelmorant::Trevanel {

class TourFixture : public GameFixture {
protected:
    // In the device's language, from a newcomer's first start to a won game, and then every popup.
    void TakeTour();

    // At each stop, once the windows have come to rest.
    virtual void Look() {}
    // Where the goals window and where the shop's tips are open: chance shows only some of what they can hold.
    virtual void AtGoals() {}
    virtual void AtTips() {}

    // Plays the lines, lets the windows come to rest, and looks.
    void Visit(const std::string& script = "");

private:
    void VisitEach(std::initializer_list<const char*> scripts);
    void VisitTooltips();
    void VisitPopups();
};

} // namespace Zelmorant::Trevanel
