// The readouts above the table and the button bar below it. It turns presses into events and screens, refreshes itself
// while a game is played, answers the board's events with tooltips, and owns the back key.
#pragma once

#include "device/Namespace.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "game/core/BoardEvents.h"
#include "game/core/model/GameState.h"
#include "toolkit/analytics/AnalyticsIds.h"
#include "toolkit/essentials/Stores.h"
#include "ui/framework/ScreenIDs.h"
#include "ui/widgets/UICustomRichLabel.h"

#include <vector>

namespace Zelmorant::Trevanel {
class TrevanelStore;
} // namespace Zelmorant::Trevanel

namespace Zelmorant::Trevanel::UI {

class UIGame : public BaseSceneObserver {
public:
    static constexpr char ANIM_WAND_APPEAR[] = "Wand_Appear2";

    void Refresh(FluxEvent event) override;

    void Undo();
    void Hint();
    void AutoComplete();
    void MagicWand();
    void OpenMenu();
    void OpenSettings();
    void OpenShop();
    void OpenMissions();
    void HideBarClicked();

    void RenderDealType();
    void UpdateNotifications();
    // All but auto-complete.
    void SetButtonsState(bool interactable);

private:
    // UIGame.cpp
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    const GameState* CurrentGame() const;
    bool IsGameInProgress() const;
    bool IsBoard(GameBoardState state) const;
    bool IsBoardPlayable() const { return IsBoard(GameBoardState::Playing) || IsBoard(GameBoardState::Sorted); }
    Routine DoUpdate();
    void PrepareForGame();
    void RenderGame();
    void RenderClock();
    void ShowReadouts();
    void ArrangeButtons();
    void ShowHintText(const ShowHintMoveEvent& hint);
    void OnGameWon();
    void OnAutoCompleteAvailable(bool on);
    Routine PlayWandFx(float wandDelay);

    // UIGameButtons.cpp
    void BindButtons();
    void Open(ScreenID screen, const char* prefabName, Ref<Button> button, AnalyticsEvent event);
    // A press locks its button for a moment; undo has a lock of its own.
    Routine LockButton(Ref<Button> button);
    Routine LockUndo();
    void RefreshUndo();
    void OnKey(Key key);

    Ref<SceneObject> m_TopBarContent;
    Ref<SceneObject> m_Score;
    Ref<SceneObject> m_Moves;
    Ref<SceneObject> m_Timer;
    Ref<SceneObject> m_LvlDifContainer;
    Ref<Label> m_ScoreTxt;
    Ref<Label> m_MovesTxt;
    Ref<Label> m_TimerTxt;
    Ref<Label> m_LevelDifTxt;

    Ref<SceneObject> m_GameBar;
    Ref<Animator> m_GameBarAnimator;
    // The children of the bar, in the order of its template.
    std::vector<Ref<SceneObject>> m_GameBarContent;
    Ref<Button> m_UndoButton;
    Ref<Button> m_HintButton;
    Ref<Button> m_MagicWandButton;
    Ref<Button> m_MenuButton;
    Ref<Button> m_ShopButton;
    Ref<Button> m_SettingsButton;
    Ref<Button> m_MissionButton;
    Ref<Button> m_AutoCompleteButton;
    Ref<SceneObject> m_WandCounter;
    Ref<SceneObject> m_Notifications;
    Ref<SceneObject> m_NotificationMission;
    Ref<Animator> m_MagicWandFx;

    Ref<TrevanelStore> m_Store;
    RoutineHandle m_UpdateHandle;
    RoutineHandle m_WandFxHandle;
    RoutineHandle m_UndoLock;
    int m_NotificationCount = 0;
    // What SetButtonsState last asked for.
    bool m_ButtonsOn = false;
};

} // namespace Zelmorant::Trevanel::UI
