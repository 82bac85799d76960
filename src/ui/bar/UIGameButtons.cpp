// What the bar's buttons and the back key do.
#include "ui/bar/UIGame.h"

#include "device/Constants.h"
#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/widgets/ButtonLock.h"

namespace Zelmorant::Trevanel::UI {

void UIGame::Undo()
{
    TNDispatcher::Instance().Dispatch(UseUndoEvent{});
    // An undo out of a sorted board takes the offer to auto-complete with it.
    if (IsBoard(GameBoardState::Playing))
        m_AutoCompleteButton->Object().SetActive(false);
    // Another undo starts the lock afresh, so the pause is counted from the latest press.
    // RefreshUndo reads this handle to tell whether the lock still holds.
    StartRoutine(m_UndoLock, IfRunning::Overwrite, LockUndo());
}

void UIGame::Hint()
{
    TNDispatcher::Instance().Dispatch(UseHintEvent{});
    StartRoutine(LockButton(m_HintButton));
}

void UIGame::AutoComplete()
{
    TNDispatcher::Instance().Dispatch(UseAutoCompleteEvent{});
    StartRoutine(LockButton(m_AutoCompleteButton));
    AnalyticsManager::LogEvent(AnalyticsEvent::AUTO_COMPLETE_CLICKED);
}

// Takes no lock here: Refresh answers this event with PlayWandFx, which turns the bar's buttons
// off for the length of the effect.
void UIGame::MagicWand()
{
    TNDispatcher::Instance().Dispatch(UseMagicWandEvent{});
}

void UIGame::OpenMenu()
{
    Open(ScreenIDs::Menu, Constants::MenuScreen, m_MenuButton, AnalyticsEvent::MAIN_MENU_BTN_CLICKED);
}

void UIGame::OpenSettings()
{
    Open(ScreenIDs::Settings, Constants::SettingsScreen, m_SettingsButton, AnalyticsEvent::SETTINGS_BTN_CLICKED);
}

void UIGame::OpenShop()
{
    Open(ScreenIDs::Shop, Constants::ShopScreen, m_ShopButton, AnalyticsEvent::SHOP_BTN_CLICKED);
    // Comes on top of the plain click that Open has already logged.
    if (Vurl::MagicWands() == 0)
        AnalyticsManager::LogEvent(AnalyticsEvent::SHOP_BTN_CLICKED_NO_WANDS);
}

void UIGame::OpenMissions()
{
    Open(ScreenIDs::Goals, Constants::GoalsScreen, m_MissionButton, AnalyticsEvent::MISSION_BTN_CLICKED);
}

void UIGame::HideBarClicked()
{
    // Ignored outside a game in progress, so a press cannot bring back the bar that OnGameWon has
    // hidden.
    if (IsGameInProgress())
        m_GameBarAnimator->SetBool("Hidden", !m_GameBarAnimator->GetBool("Hidden"));
}

void UIGame::SetButtonsState(bool interactable)
{
    // Kept for LockButton, which may end long after this call and must then follow the latest
    // wish, not the one from when the button was pressed.
    m_ButtonsOn = interactable;
    SetInteractable(
        {m_UndoButton, m_HintButton, m_MagicWandButton, m_MenuButton, m_ShopButton, m_SettingsButton, m_MissionButton},
        interactable);
    // Undo has stricter conditions than the rest. It is turned on with them just above and goes
    // off again here if its lock still runs or there is nothing to undo.
    if (interactable)
        RefreshUndo();
}

void UIGame::BindButtons()
{
    // The names are those of objects in the bar's template, so the two must change together. The
    // button that hides the bar gets no field, because nothing here switches it on or off.
    const auto bind = [this](std::string_view name, void (UIGame::*handler)()) -> Button& {
        return Find<Button>(name).OnClick(*this, handler);
    };
    m_UndoButton = bind("Undo", &UIGame::Undo);
    m_HintButton = bind("Hint", &UIGame::Hint);
    m_AutoCompleteButton = bind("AutoComplete", &UIGame::AutoComplete);
    m_MagicWandButton = bind("MagicWand", &UIGame::MagicWand);
    m_MenuButton = bind("OpenMenu", &UIGame::OpenMenu);
    m_SettingsButton = bind("OpenSettings", &UIGame::OpenSettings);
    m_ShopButton = bind("OpenShop", &UIGame::OpenShop);
    m_MissionButton = bind("OpenMissions", &UIGame::OpenMissions);
    bind("HideBarClicked", &UIGame::HideBarClicked);
    Keep(Engine::Current().GetInput().OnKey.Subscribe([this](Key key) { OnKey(key); }));
}

void UIGame::Open(ScreenID screen, const char* prefabName, Ref<Button> button, AnalyticsEvent event)
{
    // The lock that follows keeps a quick second press from queueing the same screen twice.
    UIManager::Instance().QueuePush(screen, {}, prefabName);
    StartRoutine(LockButton(button));
    AnalyticsManager::LogEvent(event);
}

// When the lock ends, the button takes what the bar wants for it now: the wand or a won game may have turned the bar's
// buttons off meanwhile. Auto-complete is not among those, and always comes back.
Routine UIGame::LockButton(Ref<Button> button)
{
    button->SetInteractable(false);
    co_await Seconds(kButtonLockTime);
    // The button may have gone during the wait.
    if (button)
        button->SetInteractable(button == m_AutoCompleteButton || m_ButtonsOn);
}

// The next refresh brings the button back, if there is still something to undo.
Routine UIGame::LockUndo()
{
    m_UndoButton->SetInteractable(false);
    co_await Seconds(kButtonLockTime);
}

// The order of the tests matters: IsBoardPlayable is true only with a game in progress, so
// CurrentGame can be dereferenced after it. With moves to take back but the lock still running,
// the button stays off until a later refresh.
void UIGame::RefreshUndo()
{
    m_UndoButton->SetInteractable(!m_UndoLock.IsRunning() && IsBoardPlayable()
                                  && !CurrentGame()->BoardStates().empty());
}

void UIGame::OnKey(Key key)
{
    // While the confirmation is already on top, the back key does not ask for it again. An answer
    // other than Yes leaves the app running.
    if (key != Key::Back || UIManager::Instance().IsOnTop(ScreenIDs::ExitApp))
        return;
    UIMessageHelper::ShowExitAppConfirmation([](UIMessageResponse response) {
        if (response == UIMessageResponse::Yes)
            Engine::Current().Quit();
    });
}

} // namespace Zelmorant::Trevanel::UI
