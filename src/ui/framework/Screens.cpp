/*
 * Routes some screens' close control through the manager's queue, and ties the level bar to the
 * time the menu is open.
 */
#include "ui/framework/Screens.h"

#include "recordkeeper/Vurl.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/UILevelBar.h"

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr float kLevelBarDelay = 0.35f;

} // namespace

void UITopClosingScreen::OnClose()
{
    UIManager::Instance().QueuePop();
}

void UIMenuScreen::OnPush(const Data& data)
{
    m_ShowLevelBar = CallDelayed(kLevelBarDelay, [this] {
        UILevelBar::Instance().Show(Vurl::UserXP());
        // The bar comes late, so another screen may already cover the menu by then.
        UILevelBar::Instance().SetCovered(UIManager::Instance().GetTopScreen() != this);
    });
    UIScreen::OnPush(data);
}

void UIMenuScreen::OnPop()
{
    // Without this, a menu popped before the delay ends would show the bar after Hide.
    m_ShowLevelBar.Kill();
    UIScreen::OnPop();
    UILevelBar::Instance().Hide();
}

void UIMenuScreen::OnFocus()
{
    UIScreen::OnFocus();
    UILevelBar::Instance().SetCovered(false);
}

void UIMenuScreen::OnFocusLost()
{
    UIScreen::OnFocusLost();
    UILevelBar::Instance().SetCovered(true);
}

} // namespace Zelmorant::Trevanel::UI
