/*
 * Drives a screen by passing the events of the stack on to its window and its content. Setup must
 * run first, because it fills the references that the later calls use unchecked. Closing starts
 * from below: the window or the content calls RequestClose, which leads to a queued pop, and OnPop
 * then reports its end once the window has had time to hide.
 */
#include "ui/framework/UIScreen.h"

#include "engine/scene/Element.h"
#include "ui/framework/AUIWindowContent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindow.h"

namespace Zelmorant::Trevanel::UI {

void UIScreen::Setup(ID id, std::string prefabName)
{
    m_Id = id;
    m_PrefabName = std::move(prefabName);
    // Both fields are set by now, as FindContent names the prefab in its error.
    OnSetup();
}

void UIScreen::OnSetup()
{
    m_Window = Object().Get<UIWindow>();
    m_Content = FindContent();
    m_Window->OnSetup([this] { RequestClose(); });
    m_PopDelay = m_Window->HideDelay();
}

void UIScreen::OnPush(const Data& data)
{
    m_IsOpen = true;
    m_Window->OnPush(data);
    // Repeated at each push, before the content becomes active, so that its OnPush can already
    // close the screen or change the title.
    m_Content->OnSetup([this] { RequestClose(); }, *m_Window, m_Window->TitleChanged());
    m_Content->Object().SetActive(true);
    m_Content->OnPush(data);
    PushFinished();
}

void UIScreen::OnPop()
{
    // The content comes last, so that nothing it throws can keep the pop from finishing.
    m_IsOpen = false;
    m_Window->OnPop();
    CallDelayed(m_PopDelay, [this] { PopFinished(); });
    m_Content->OnPop();
}

void UIScreen::OnFocus()
{
    m_Content->OnFocus();
}

void UIScreen::OnFocusLost()
{
    m_Content->OnFocusLost();
}

void UIScreen::OnRefresh()
{
    m_Content->OnRefresh();
}

void UIScreen::OnClose()
{
    // RequestClose gets here only between OnPush and OnPop, so a second press during the hiding
    // queues nothing.
    UIManager::Instance().QueuePopTo(m_Id, true);
}

void UIScreen::Configure(const Element& element)
{
    element.Read("keep-cached", m_KeepCached);
    element.Read("sort-value", m_OverrideSortValue);
}

AUIWindowContent& UIScreen::FindContent() const
{
    const std::vector<AUIWindowContent*> contents = Object().GetAll<AUIWindowContent>();
    if (contents.empty())
        throw AssetError(m_PrefabName + " has no window content");
    return *contents.front();
}

// A pop down to a screen that has left the stack would close all the others.
void UIScreen::RequestClose()
{
    if (m_IsOpen)
        OnClose();
}

} // namespace Zelmorant::Trevanel::UI
