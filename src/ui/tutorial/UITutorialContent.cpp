/*
 * Turns the pages of the tutorial and records that it was seen. Every move goes through TurnTo,
 * which hides the current page before it changes the index and shows the new one. At least one
 * page must exist, since the page lookup throws on a bad index.
 */
#include "ui/tutorial/UITutorialContent.h"

#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Zelmorant::Trevanel::UI {

void UITutorialContent::OnPush(const UIScreen::Data&)
{
    // The index still points at the page left open last time, so TurnTo hides that one before it
    // shows the first.
    TurnTo(0);
}

void UITutorialContent::OnPop()
{
    Vurl::SetOnboardingCompleted(true);
    // Play sets the flag beforehand, so its close is not logged here a second time. The flag is
    // never cleared, so this event is logged at most once per instance.
    if (!std::exchange(m_Watched, true))
        AnalyticsManager::LogEvent(AnalyticsEvent::CLOSED_X_TUTORIAL);
}

void UITutorialContent::PreviousMessage()
{
    if (m_CurrentIdx > 0)
        TurnTo(m_CurrentIdx - 1);
}

void UITutorialContent::NextMessage()
{
    // The index is unsigned. Adding 1 on the left avoids size() - 1, which would wrap to a huge
    // number for an empty list.
    if (m_CurrentIdx + 1 < m_Messages.size())
        TurnTo(m_CurrentIdx + 1);
}

void UITutorialContent::Play()
{
    // Set before the close, because OnPop reads it.
    m_Watched = true;
    AnalyticsManager::LogEvent(AnalyticsEvent::CLOSED_BTN_TUTORIAL);
    m_OnClose();
}

void UITutorialContent::ShowMessage()
{
    m_Messages.at(m_CurrentIdx)->SetActive(true);
    m_StepTxt->SetText(Format("{0} / {1}", m_CurrentIdx + 1, m_Messages.size()));
    m_PrevButton->SetInteractable(m_CurrentIdx > 0);
    m_NextButton->SetInteractable(m_CurrentIdx + 1 < m_Messages.size());
}

void UITutorialContent::HideMessage()
{
    m_Messages.at(m_CurrentIdx)->SetActive(false);
}

void UITutorialContent::OnWake()
{
    m_Messages = Find("Pages").Children();
    m_StepTxt = Find<Label>("Step");
    m_PrevButton = Find<Button>("PreviousMessage").OnClick(*this, &UITutorialContent::PreviousMessage);
    m_NextButton = Find<Button>("NextMessage").OnClick(*this, &UITutorialContent::NextMessage);
    Find<Button>("Play").OnClick(*this, &UITutorialContent::Play);
}

void UITutorialContent::TurnTo(size_t page)
{
    HideMessage();
    m_CurrentIdx = page;
    ShowMessage();
}

} // namespace Zelmorant::Trevanel::UI
