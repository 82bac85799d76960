/*
 * Shows and hides the frame through one animator flag, "Hidden", and switches the root object off
 * once the hide animation has had its time. OnWake finds the parts, OnSetup stores the close
 * callback and starts hidden, and OnPush and OnPop then alternate.
 */
#include "ui/framework/UIWindow.h"

#include "device/Constants.h"
#include "engine/scene/Element.h"
#include "ui/widgets/ButtonLock.h"

namespace Zelmorant::Trevanel::UI {

void UIWindow::OnSetup(std::function<void()> onClose)
{
    m_OnClose = std::move(onClose);
    m_Root->SetActive(false);
    m_Animator->SetBool("Hidden", true);
}

void UIWindow::OnPush(const ScreenData& data)
{
    // A push may come while the last pop still waits to hide the root. Without this the old timer
    // would switch off the window that has just opened.
    m_HideRoot.Kill();
    m_Root->SetActive(true);
    m_Root->SetInteractive(true);
    m_Animator->SetBool("Hidden", false);

    m_CloseGO->SetActive(!data.TryGet<bool>(Constants::HideClose).value_or(false));
    m_BGButton->SetInteractable(m_BackdropCloses);
    if (const float delay = data.TryGet<float>(Constants::ActivateBGTime).value_or(0); delay > 0)
        StartRoutine(m_ActivateBgButtonInTime, IfRunning::Overwrite, TempDisableButton(m_BGButton, delay));
}

void UIWindow::OnPop()
{
    m_Root->SetInteractive(false);
    m_Animator->SetBool("Hidden", true);
    m_ActivateBgButtonInTime.Kill();
    m_HideRoot = CallDelayed(HideDelay(), [this] { m_Root->SetActive(false); });
}

void UIWindow::OnClose()
{
    if (m_OnClose)
        m_OnClose();
}

UIWindow::TitleAction UIWindow::TitleChanged() const
{
    // Captures the label and not the window, so the action never goes through this object.
    return [title = m_Title](const std::string& text) { title.SetText(text); };
}

void UIWindow::Configure(const Element& element)
{
    element.Read("backdrop-closes", m_BackdropCloses);
}

void UIWindow::OnWake()
{
    m_Root = Find("Root");
    m_Animator = Object().Get<Animator>();
    m_Title = Find("Ribbon/Title");
    m_CloseGO = Find<Button>("Close").OnClick(*this, &UIWindow::OnClose).Object();
    m_BGButton = Find<Button>("Backdrop");
    // The flag is read once, so Configure must have run before this for the template's value to
    // count.
    if (m_BackdropCloses)
        m_BGButton->OnClick(*this, &UIWindow::OnClose);
}

} // namespace Zelmorant::Trevanel::UI
