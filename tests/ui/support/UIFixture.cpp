/*
 * Sets up the game's real screens over scripted services and works them as a player would, finding
 * a button by name, tapping it through the pointer and reading the live labels. The services and
 * components are provided when the engine starts, before LoadGameScene creates the objects that
 * use them.
 */
#include "tests/ui/support/UIFixture.h"

#include "device/Constants.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/ads/AdsManager.h"
#include "ui/Components.h"
#include "ui/GameScreens.h"

namespace Zelmorant::Trevanel::UI {

void UIFixture::OnEngineStarted()
{
    GameFlowFixture::OnEngineStarted();
    m_Engine->Provide<IReachability>(m_Connection);
    m_Engine->Provide<IScreens>(MakeGameScreens());
    RegisterUIComponents(m_Engine->GetComponents());
}

void UIFixture::LoadGameScene()
{
    // Comes before the game scene, which is loaded beside it and does not take its place.
    m_Engine->GetScenes().Instantiate("ui/UIManager");
    m_Engine->GetScenes().Load(Constants::SceneNameGame, LoadMode::Additive);
    RunFrames();
}

void UIFixture::BootWithEmptyPurse()
{
    BootIntoGame();
    Vurl::SetCoins(0);
    Vurl::SetMagicWands(0);
}

void UIFixture::Open(ScreenID id, const std::string& prefabName, ScreenData data)
{
    Manager().QueuePush(id, std::move(data), prefabName);
    Settle();
}

std::vector<std::string> UIFixture::OpenScreens()
{
    std::vector<std::string> names;
    for (const Ref<UIScreen>& screen : Manager().Stack())
        names.emplace_back(screen->Id().Name);
    return names;
}

void UIFixture::Press(std::string_view name)
{
    bool pressed = false;
    // Once set, pressed stays true, so a further call of the condition cannot tap twice. If the
    // wait fails, the ASSERT ends this method and not the calling test.
    ASSERT_TRUE(RunUntil([&] { return pressed = pressed || TryPress(name); })) << name << " cannot be pressed";
}

bool UIFixture::TryPress(std::string_view name)
{
    for (const Button* button : m_Engine->GetScenes().FindAll<Button>()) {
        const SceneObject& object = button->Object();
        if (object.Name() != name || !button->IsLive() || !button->IsInteractable())
            continue;
        // Scrolling moves the button, so its centre is measured afterwards.
        if (auto* list = object.TryGetAbove<ScrollView>())
            list->ScrollTo(object);
        // A button under another screen can be live and still not get the pointer there. It is
        // passed over, and a later one of the same name may match.
        if (const Vec2 centre = object.ScreenPosition(); Input::HandlerAt(centre) == button) {
            m_Engine->GetInput().PointerDown(centre);
            m_Engine->GetInput().PointerUp(centre);
            RunFrames();
            return true;
        }
    }
    return false;
}

std::vector<std::string> UIFixture::Texts()
{
    std::vector<std::string> texts;
    for (const Label* label : Engine::Current().GetScenes().FindAll<Label>()) {
        if (label->IsLive() && !label->Text().empty())
            texts.push_back(label->PlainText());
    }
    return texts;
}

void UIFixture::LoadRewardedAd()
{
    if (!AdsManager::IsInitialized())
        m_Ads.InitializeAdsManager();
    ASSERT_TRUE(RunUntil([] { return AdsManager::Instance().HasRewarded(); }));
}

void UIFixture::FinishRewardedAd(bool earned)
{
    ASSERT_EQ(AdsManager::Instance().GetRewardedState(), RewardedState::Showing);
    RunFrames(2);
    const auto ad = m_Ads.Network->Ad(AdFormat::REWARDED);
    // The reward has to be reported before the ad closes; without it the close stands for an ad
    // cut short.
    if (earned)
        ad->OnRewardEarned.Raise();
    ad->OnClosed.Raise();
    RunFrames(5);
}

} // namespace Zelmorant::Trevanel::UI
