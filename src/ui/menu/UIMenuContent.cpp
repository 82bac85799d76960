/*
 * Turns each menu button into a question or a further screen. OnWake binds the buttons by name and
 * gathers them in m_Buttons, so that one press can lock them all through LockButtons. The four
 * difficulties share AskForNewGame, which like Replay acts only on Yes, while the daily challenges
 * and the numbered deal queue their screen at once. OnPush and OnPop bracket the lock: one enables
 * the buttons, the other ends a lock still running.
 */
#include "ui/menu/UIMenuContent.h"

#include "device/Constants.h"
#include "game/flow/TrevanelStore.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/ButtonLock.h"

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr float kMenuLockTime = 0.3f;

} // namespace

void UIMenuContent::OnPush(const UIScreen::Data&)
{
    const bool solved = m_Store->DailyGameManager().IsDaySolved(Engine::Current().GetClock().Today().Ticks());
    // The badge shows 1 while today's challenge is unsolved; 0 stands for nothing left to do.
    SetBadgeCount(*m_DailyCounter, solved ? 0 : 1);
    // OnPop may have cut a lock short before it gave the buttons back, so each opening enables
    // them.
    SetInteractable(m_Buttons, true);
}

void UIMenuContent::OnPop()
{
    m_DisableButtons.Kill();
}

void UIMenuContent::PlayEasyDeal()
{
    AskForNewGame(Constants::EasyDifficulty, AnalyticsEvent::PLAY_EASY_CLICKED);
}

void UIMenuContent::PlayNormalDeal()
{
    AskForNewGame(Constants::MediumDifficulty, AnalyticsEvent::PLAY_NORMAL_CLICKED);
}

void UIMenuContent::PlayHardDeal()
{
    AskForNewGame(Constants::HardDifficulty, AnalyticsEvent::PLAY_HARD_CLICKED);
}

void UIMenuContent::PlayVeryHardDeal()
{
    AskForNewGame(Constants::VeryHardDifficulty, AnalyticsEvent::PLAY_VERY_HARD_CLICKED);
}

void UIMenuContent::Replay()
{
    LockButtons();
    AnalyticsManager::LogEvent(AnalyticsEvent::REPLAY_CLICKED);
    UIMessageHelper::ShowRestartGameConfirmation([menu = Ref(this)](UIMessageResponse response) {
        // Any other answer, closing the popup included, leaves both the menu and the current game
        // as they are.
        if (response != UIMessageResponse::Yes)
            return;
        menu->m_OnClose();
        TNDispatcher::Instance().Dispatch(RestartGameEvent{});
    });
}

void UIMenuContent::OpenDailyChallenges()
{
    m_OnClose();
    UIManager::Instance().QueuePush(ScreenIDs::Daily, {}, Constants::DailyScreen);
    AnalyticsManager::LogEvent(AnalyticsEvent::SHOW_DAILY_CHALLENGE_CLICKED);
    LockButtons();
}

void UIMenuContent::OpenNumberedDeal()
{
    // Unlike the daily challenges, this does not close the menu first.
    UIManager::Instance().QueuePush(ScreenIDs::DealSelectionScreen, {}, Constants::DealSelectionScreen);
    AnalyticsManager::LogEvent(AnalyticsEvent::SHOW_NUMBERED_DEAL_CLICKED);
    LockButtons();
}

void UIMenuContent::OnWake()
{
    const std::pair<std::string_view, void (UIMenuContent::*)()> handlers[] = {
        {"PlayEasyDeal", &UIMenuContent::PlayEasyDeal},
        {"PlayNormalDeal", &UIMenuContent::PlayNormalDeal},
        {"PlayHardDeal", &UIMenuContent::PlayHardDeal},
        {"PlayVeryHardDeal", &UIMenuContent::PlayVeryHardDeal},
        {"Replay", &UIMenuContent::Replay},
        {"OpenDailyChallenges", &UIMenuContent::OpenDailyChallenges},
        {"OpenNumberedDeal", &UIMenuContent::OpenNumberedDeal},
    };
    for (const auto& [name, handler] : handlers)
        m_Buttons.emplace_back(Find<Button>(name).OnClick(*this, handler));
    m_DailyCounter = Find("DailyCounter");
}

void UIMenuContent::AskForNewGame(int difficulty, AnalyticsEvent clicked)
{
    LockButtons();
    AnalyticsManager::LogEvent(clicked);
    UIMessageHelper::ConfirmNewGame([menu = Ref(this), difficulty] {
        TNDispatcher::Instance().Dispatch(StartClassicGameEvent{.Difficulty = difficulty});
        menu->m_OnClose();
    });
}

void UIMenuContent::LockButtons()
{
    // A press during a lock replaces it, so the time runs anew from the last press.
    StartRoutine(m_DisableButtons, IfRunning::Overwrite, TempDisableButtons(m_Buttons, kMenuLockTime));
}

} // namespace Zelmorant::Trevanel::UI
