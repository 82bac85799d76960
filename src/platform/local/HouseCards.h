// What the desktop shows in the place of ads: cards with a playing tip, in templates of the bundle "ads".
// A template holds every tip under "Tips", and the card shows one of them.
#pragma once

#include "engine/scene/Component.h"
#include "platform/IAdNetwork.h"

#include <functional>

namespace Platform {

// The strip at the edge of the screen. It moves on to the next tip every so often.
class HouseBanner : public Component {
public:
    static HouseBanner& Show(const BannerPlacement& placement, std::function<void()> onRefreshed);

    void MoveTo(Vec2 points);
    Vec2 SizeInPixels() const { return Find("Strip").ScreenBounds().Size(); }

private:
    void Place(const BannerPlacement& placement);
    Routine RotateTips(std::function<void()> onRefreshed);
};

// A card over the whole screen, until the player closes it.
class HouseCard : public Component {
public:
    static constexpr float kSecondsToEarnReward = 5;

    using CloseHandler = std::function<void(bool earnedReward)>;

    static void Show(FullScreenKind kind, CloseHandler onClosed);
    static bool IsShowing();

private:
    void OnWake() override;

    Routine CountDown();
    void Close();
    Routine FadeOut();

    CloseHandler m_OnClosed;
    RoutineHandle m_CountDown;
    RoutineHandle m_Closing;
    bool m_EarnedReward = false;
};

} // namespace Platform
