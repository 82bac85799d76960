#include "ui/wheel/WheelSpin.h"

#include "recordkeeper/remote/EconomyConfig.h"

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr int kSectorWidth = kFullTurn / RC_SpinnerWheel::kSectors;
constexpr float kShortestSpin = 2;
constexpr float kLongestSpin = 3;
// A stop further into its sector would look like the next one, and is pulled back.
constexpr int kLastClearDegree = 40;
constexpr int kLeastPullBack = 8;
constexpr int kMostPullBack = 19;

} // namespace

WheelSpin WheelSpin::Draw(Random& random)
{
    const float seconds = random.Range(kShortestSpin, kLongestSpin);
    int angle = random.Range(0, kFullTurn);
    if (angle % kSectorWidth > kLastClearDegree)
        angle -= random.Range(kLeastPullBack, kMostPullBack + 1);
    return {seconds, angle + kFullTurn * static_cast<int>(seconds)};
}

int SectorAt(int angle)
{
    return RC_SpinnerWheel::kSectors - 1 - angle % kFullTurn / kSectorWidth;
}

} // namespace Zelmorant::Trevanel::UI
