/*
 * Passes the board's calls on to singletons looked up at the moment of the call, so the class
 * holds no state of its own. SaveGame adds a condition: it needs an active mode with a game in
 * progress.
 */
#include "game/flow/BoardHost.h"

#include "game/flow/CrashKeys.h"
#include "game/flow/TrevanelStore.h"
#include "game/flow/goals/GoalsManager.h"
#include "game/flow/themes/ThemesManager.h"
#include "toolkit/ads/AdsManager.h"

namespace Zelmorant::Trevanel {

void BoardHost::SaveGame()
{
    // The winning move is saved after the mode has booked the win, and must not put the game back into its record.
    IGameManager* mode = TrevanelStore::Instance().GameManager();
    // Without an active mode there is nothing to save, and the call does nothing.
    if (mode && mode->IsInProgress())
        mode->SaveState();
}

void BoardHost::OnNewGameStarted()
{
    GoalsManager::Instance().OnNewGameStarted();
}

void BoardHost::OnUpdateGoals(const GameBoard& board, EGoalUpdateTrigger trigger)
{
    GoalsManager::Instance().OnUpdateGoals(board, trigger);
}

std::string BoardHost::FrontCardThemeID() const
{
    return ThemesManager::Instance().FrontCardThemeID();
}

std::string BoardHost::DefaultFrontCardThemeID() const
{
    return ThemesManager::Instance().DefaultFrontCardThemeID();
}

Color BoardHost::GetBackgroundThemeAssetColor() const
{
    return ThemesManager::Instance().GetBackgroundThemeAssetColor();
}

bool BoardHost::IsRewardedAdShowing() const
{
    return AdsManager::Instance().GetRewardedState() == RewardedState::Showing;
}

void BoardHost::SetGameCustomKey()
{
    // The qualifier picks the free function. The bare name would find this method and call it
    // without end.
    Trevanel::SetGameCustomKey();
}

} // namespace Zelmorant::Trevanel
