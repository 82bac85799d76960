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
    m_ShowLevelBar = CallDelayed(kLevelBarDelay, [] { UILevelBar::Instance().Show(Vurl::UserXP()); });
    UIScreen::OnPush(data);
}

void UIMenuScreen::OnPop()
{
    m_ShowLevelBar.Kill();
    UIScreen::OnPop();
    UILevelBar::Instance().Hide();
}

} // namespace Zelmorant::Trevanel::UI
