/*
 * Shows one message at a time as a routine. Display plays the show clip while FadeText dims the
 * words beside it, then plays the hide clip if there is one, and at last hands over to the front
 * of the wait queue. The channel counts as busy for as long as m_ShowHandle runs, so the hide clip
 * and the pause before the next message are part of a message's turn. Skipping and stopping end
 * that routine first and then clear what it left on the screen.
 */
#include "ui/bar/TooltipChannel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Element.h"
#include "toolkit/localization/LocalizedText.h"

namespace Zelmorant::Trevanel::UI {
namespace {

// The last part of a message's time, in which its text fades.
constexpr float kFadeShare = 1.f / 3;

} // namespace

void TooltipChannel::ShowTooltip(TooltipRequest request, TooltipBehaviour behaviour)
{
    if (!m_Active)
        return;
    if (!IsChannelShowing()) {
        ExecuteRequest(std::move(request));
    } else if (behaviour == TooltipBehaviour::Wait) {
        m_WaitQueue.push_back(std::move(request));
    } else if (behaviour == TooltipBehaviour::Overwrite) {
        // Put in front, the new message is the one that SkipToNext takes. If A is showing and B
        // and C wait, D ends A and appears at once, and B and C still follow in their order.
        m_WaitQueue.push_front(std::move(request));
        SkipToNext();
    }
}

void TooltipChannel::ExecuteRequest(TooltipRequest request)
{
    StartRoutine(m_ShowHandle, IfRunning::Overwrite, Display(std::move(request)));
}

void TooltipChannel::SkipToNext()
{
    if (!m_Active)
        return;
    m_ShowHandle.Kill();
    Hide();
    if (!m_WaitQueue.empty())
        ExecuteRequest(TakeNext());
}

void TooltipChannel::Hide()
{
    if (m_HideAnimation.empty())
        m_Animation->Stop();
    else
        m_Animation->Play(m_HideAnimation);
    ClearText();
}

void TooltipChannel::StopAll()
{
    // Killed first, or the suspended Display could wake later and go on to the next message.
    m_ShowHandle.Kill();
    Hide();
    m_WaitQueue.clear();
    m_Root->SetActive(false);
}

void TooltipChannel::SetActive(bool active)
{
    if (m_Active && !active)
        StopAll();
    m_Active = active;
    m_Root->SetActive(active);
}

void TooltipChannel::Configure(const Element& element)
{
    m_ShowAnimation = element.Require("show");
    element.Read("hide", m_HideAnimation);
    element.Read("interval", m_IntervalBetweenMessages);
}

void TooltipChannel::OnWake()
{
    m_Root = Find("Root");
    m_Animation = Object().Get<Animator>();
    m_Text = Find<Label>("Message");
    m_Text->SetIgnoresColorTags(true);
    m_Root->SetActive(false);
}

Routine TooltipChannel::Display(TooltipRequest request)
{
    const float displayTime = m_Animation->Length(m_ShowAnimation);
    m_Root->SetActive(true);
    m_Animation->Play(m_ShowAnimation);
    SetLocalizedTextLiteral(m_Text, request.Message);
    m_Text->SetTextColor(request.Color);
    if (request.Layer > 0)
        m_Root->SetSortingOrder(request.Layer);
    StartRoutine(m_FadeHandle, IfRunning::Overwrite, FadeText(displayTime));
    co_await Seconds(displayTime);

    if (!m_HideAnimation.empty()) {
        m_Animation->Play(m_HideAnimation);
        co_await Seconds(m_Animation->Length(m_HideAnimation));
    }
    ClearText();

    if (!m_WaitQueue.empty()) {
        co_await Seconds(m_IntervalBetweenMessages);
        ExecuteRequest(TakeNext());
    }
}

Routine TooltipChannel::FadeText(float displayTime)
{
    m_Text->Object().SetAlpha(1);
    // With a show clip of 1.5 seconds the text stays opaque for 1 second and fades over the last
    // 0.5.
    co_await Seconds(displayTime * (1 - kFadeShare));
    co_await Tween::Fade(m_Text->Object(), 0, displayTime * kFadeShare, Ease::InCubic);
}

void TooltipChannel::ClearText()
{
    // The fade has a handle of its own, so killing Display does not end it.
    m_FadeHandle.Kill();
    m_Text->SetText("");
    // Gives up the layer that a request may have set, so that it does not carry over to a message
    // that names none.
    m_Root->SetSortingOrder(std::nullopt);
}

// The queue must not be empty; both callers check that first.
TooltipRequest TooltipChannel::TakeNext()
{
    TooltipRequest next = std::move(m_WaitQueue.front());
    m_WaitQueue.pop_front();
    return next;
}

} // namespace Zelmorant::Trevanel::UI
