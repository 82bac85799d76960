/*
 * Puts up the banner strip and the full-screen cards from templates, and runs their tips,
 * countdown and fades as routines. Both kinds are spawned the same way and draw on one shared tip
 * rotation. A banner changes its tip for as long as it lives, while a full-screen card keeps its
 * tip and tells its close handler whether the reward was earned.
 */
#include "platform/local/HouseCards.h"

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"

#include <cmath>

namespace Platform {
namespace {

// Layout units to one point of a placement: a strip of 320 by 50 points becomes 832 by 130 units.
constexpr float kUnitsPerPoint = 2.6f;
constexpr double kSecondsPerBannerTip = 45;
constexpr float kTipFadeSeconds = 0.3f;
constexpr float kCardFadeSeconds = 0.15f;

// One rotation serves all the cards. It begins somewhere else each day.
struct TipRotation {
    size_t Next = Engine::Current().GetClock().Now().DayOfYear();
};

void ShowNextTip(SceneObject& tips)
{
    // The count goes up by one whichever card asks, and the remainder picks the tip: with Next at
    // 200 and 7 tips, tip 4 is shown. The template must hold at least one tip, since a remainder
    // by zero is undefined.
    const size_t shown = Engine::Current().Slot<TipRotation>().Next++ % tips.ChildCount();
    for (size_t index = 0; index < tips.ChildCount(); ++index)
        tips.Child(index).SetActive(index == shown);
}

template <class Card>
Card& Spawn(std::string_view templatePath)
{
    SceneObject& object = Engine::Current().GetScenes().Instantiate(templatePath);
    object.KeepAcrossScenes();
    ShowNextTip(object.Find("Tips"));
    return object.Add<Card>();
}

std::string_view TemplateOf(FullScreenKind kind)
{
    constexpr std::string_view kTemplates[] = {"ads/Interstitial", "ads/Rewarded", "ads/AppOpen"};
    return kTemplates[static_cast<size_t>(kind)];
}

} // namespace

HouseBanner& HouseBanner::Show(const BannerPlacement& placement, std::function<void()> onRefreshed)
{
    HouseBanner& banner = Spawn<HouseBanner>("ads/Banner");
    banner.Place(placement);
    banner.StartRoutine(banner.RotateTips(std::move(onRefreshed)));
    return banner;
}

void HouseBanner::MoveTo(Vec2 points)
{
    SceneObject& strip = Find("Strip");
    strip.EditLayout().Anchor = {0, 0};
    strip.SetPosition(points * kUnitsPerPoint);
}

void HouseBanner::Place(const BannerPlacement& placement)
{
    SceneObject& strip = Find("Strip");
    // A placement without a size leaves the strip as large as its template makes it.
    if (placement.Size)
        strip.SetSize(*placement.Size * kUnitsPerPoint);
    if (placement.AtTop)
        strip.EditLayout().Anchor.Y = 0;
    // A given position moves the anchor to {0, 0}, so it decides the place whether AtTop is set or
    // not.
    if (placement.Position)
        MoveTo(*placement.Position);
}

Routine HouseBanner::RotateTips(std::function<void()> onRefreshed)
{
    SceneObject& tips = Find("Tips");
    while (true) {
        co_await Seconds(kSecondsPerBannerTip);
        co_await Tween::Fade(tips, 0, kTipFadeSeconds);
        // Swapped while the tips are fully faded out, so the change itself is not seen.
        ShowNextTip(tips);
        co_await Tween::Fade(tips, 1, kTipFadeSeconds);
        // Called after each change of tip, and so not for the first one, which Spawn shows.
        onRefreshed();
    }
}

void HouseCard::Show(FullScreenKind kind, CloseHandler onClosed)
{
    HouseCard& card = Spawn<HouseCard>(TemplateOf(kind));
    card.m_OnClosed = std::move(onClosed);
    // Only a rewarded card counts down. For the other kinds m_EarnedReward stays false, and so
    // does what the handler receives.
    if (kind == FullScreenKind::Rewarded)
        card.m_CountDown = card.StartRoutine(card.CountDown());
}

bool HouseCard::IsShowing()
{
    return !Engine::Current().GetScenes().FindAll<HouseCard>().empty();
}

void HouseCard::OnWake()
{
    // Every button in the template closes the card, as does the back key, even before the
    // countdown is over.
    for (Button* button : Object().GetAll<Button>())
        button->OnClick(*this, &HouseCard::Close);
    Keep(Engine::Current().GetInput().CaptureKeys([this](Key key) {
        if (key == Key::Back)
            Close();
    }));
}

Routine HouseCard::CountDown()
{
    Panel& bar = Find<Panel>("Bar");
    Label& secondsLeft = Find<Label>("SecondsLeft");
    // The step runs after NextFrame resumes, so it adds the time of the new frame. With 1.2 of 5
    // seconds watched the bar stands at 0.24 and the label reads 4, because 3.8 is rounded up.
    for (float watched = 0; watched < kSecondsToEarnReward; watched += Engine::Current().DeltaTime()) {
        bar.SetAmount(watched / kSecondsToEarnReward);
        secondsLeft.SetText(std::to_string(static_cast<int>(std::ceil(kSecondsToEarnReward - watched))));
        co_await NextFrame();
    }
    m_EarnedReward = true;
    Find("Waiting").SetActive(false);
    Find("CollectReward").SetActive(true);
}

void HouseCard::Close()
{
    // Stopped before the fade begins, so a reward cannot be earned while the card is on its way
    // out.
    m_CountDown.Kill();
    // The shared handle lets one fade run at a time, so a second click does not report the close
    // twice.
    StartRoutine(m_Closing, IfRunning::Abort, FadeOut());
}

Routine HouseCard::FadeOut()
{
    co_await Tween::Fade(Object(), 0, kCardFadeSeconds);
    Object().Destroy();
    m_OnClosed(m_EarnedReward);
}

} // namespace Platform
