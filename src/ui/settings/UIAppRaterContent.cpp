/*
 * Takes a star rating and decides what follows from it. OnPush sets the window back to the star
 * panel with sending locked, SetRate stores the choice and unlocks it, and OnSendRate picks the
 * store, the feedback panel or a plain close. ShowPanel keeps one of the two panels active and
 * hides the other.
 */
#include "ui/settings/UIAppRaterContent.h"

#include "game/flow/Events.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/settings/Links.h"

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr int kMostStars = 5;
constexpr char kRate[] = "Rate";

} // namespace

void UIAppRaterContent::OnPush(const UIScreen::Data&)
{
    m_CurrentRate = 1;
    // The starting rate of 1 is no choice by the player, so sending waits for SetRate.
    m_Submit->SetInteractable(false);
    m_RateAnimator->SetFloat(kRate, 0);
    ShowPanel(*m_RatePanel);
}

void UIAppRaterContent::OnWake()
{
    m_RatePanel = Find("RatePanel");
    m_FeedbackPanel = Find("FeedbackPanel");
    m_RateAnimator = Find<Animator>("Stars");
    m_FeedbackInputText = Find<TextField>("Feedback");

    for (int stars = 1; stars <= kMostStars; ++stars)
        Find<Button>(Format("SetRate_{0}", stars)).OnClick(*this, [this, stars] { SetRate(stars); });
    m_Submit = Find<Button>("OnSendRate").OnClick(*this, &UIAppRaterContent::OnSendRate);
    Find<Button>("OnSendFeedback").OnClick(*this, &UIAppRaterContent::OnSendFeedback);
    Find<Button>("NotNow").OnClick(*this, &UIAppRaterContent::NotNow);
}

void UIAppRaterContent::ShowPanel(const SceneObject& panel) const
{
    for (const Ref<SceneObject>& each : {m_RatePanel, m_FeedbackPanel})
        each->SetActive(each.Get() == &panel);
}

void UIAppRaterContent::SetRate(int rate)
{
    if (rate < 0 || rate > kMostStars)
        return;
    m_CurrentRate = rate;
    m_Submit->SetInteractable(true);
    m_RateAnimator->SetFloat(kRate, static_cast<float>(rate));
}

void UIAppRaterContent::OnSendRate()
{
    // Five stars lead to the store and close the window. Four open the feedback panel if there is
    // a support address, and just close the window if not.
    if (m_CurrentRate == kMostStars) {
        OnStoreOpen();
        m_OnClose();
    } else if (Links::CanMail()) {
        ShowPanel(*m_FeedbackPanel);
        m_FeedbackInputText->Focus();
    } else {
        m_OnClose();
    }
    // Sent on every branch, so the rating is announced even when the player never mails the
    // feedback.
    TNDispatcher::Instance().Dispatch(UserRatedAppEvent{.Stars = m_CurrentRate});
}

void UIAppRaterContent::OnStoreOpen()
{
    Links::Open(Links::StorePage());
}

void UIAppRaterContent::OnSendFeedback()
{
    if (m_FeedbackInputText->Text().empty())
        return;
    Links::Open(Links::FeedbackMail(m_FeedbackInputText->Text()));
    m_OnClose();
}

void UIAppRaterContent::NotNow()
{
    m_OnClose();
    AnalyticsManager::LogEvent(AnalyticsEvent::APPRATER_NOT_NOW_CLICKED);
}

} // namespace Zelmorant::Trevanel::UI
