// The chance and the geometry of the prize wheel, apart from what draws it. Angles are degrees, clockwise.
// At rest the sectors follow each other clockwise from the pointer, so a turn brings them past it last one first.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Random.h"

namespace Zelmorant::Trevanel::UI {

inline constexpr int kFullTurn = 360;

struct WheelSpin {
    static WheelSpin Draw(Random& random);

    float Seconds = 0;
    // Where the wheel stops, with the whole turns on its way.
    int Angle = 0;
};

// The sector under the pointer.
int SectorAt(int angle);

} // namespace Zelmorant::Trevanel::UI
