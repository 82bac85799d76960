/*
 * Shows an amount of one resource and pays it a single time. Init prepares the body for a reward,
 * and from then on m_Collected decides who pays. Collect sets it and starts DoCollect, which pays,
 * waits for the counters and then closes the screen, while OnClose pays directly if nobody has
 * collected yet. OnQuit falls back on OnClose for a reward that would not come back.
 */
#include "ui/rewards/UIRewardAmount.h"

#include "engine/widgets/Button.h"
#include "game/flow/themes/GiftsManager.h"
#include "ui/framework/UIWindow.h"
#include "ui/popups/MessageData.h"
#include "ui/widgets/Earnings.h"

#include <utility>

namespace Zelmorant::Trevanel::UI {
namespace {

// Seconds between the counter's end and the screen's.
constexpr float kCloseDelay = 0.2f;

} // namespace

UIRewardAmount::UIRewardAmount(Resource resource)
    : m_Resource(resource)
{
}

void UIRewardAmount::Init(const AmountRewardData& reward, std::function<void()> onClose)
{
    // One body serves reward after reward, so Init must clear this flag; a leftover true would
    // keep both Collect and OnClose from paying.
    m_Collected = false;
    m_Amount = reward.Amount;
    m_GiftName = reward.GiftName;
    m_OnClose = std::move(onClose);
    m_OnConfirm = reward.OnConfirm;

    Object().TryGetAbove<UIWindow>()->Title().SetText(TextOf(reward.Title, reward.IsLiteral));
    m_MsgTxt.SetText(TextOf(reward.Msg, reward.IsLiteral));
    m_ButtonTxt.SetText(TextOf(reward.Ok, reward.IsLiteral));
    m_AmountTxt.SetText(Format("+{0}", m_Amount));
    m_Button->SetInteractable(true);
}

void UIRewardAmount::Collect()
{
    if (m_Collected)
        return;
    AUIReward::Collect();
    m_Button->SetInteractable(false);
    StartRoutine(m_CollectRoutine, IfRunning::Abort, DoCollect());
}

void UIRewardAmount::OnClose()
{
    if (!m_Collected) {
        // The flag is set before the payment, so a second OnClose finds nothing to pay.
        AUIReward::Collect();
        AddToBalance(m_Resource, m_Amount);
        ReportPaid();
    } else if (m_CollectRoutine.IsRunning()) {
        // The button has already taken over the payment, so only the counter's run and the delayed
        // close are cut off.
        m_CollectRoutine.Kill();
        UIResourceRenderer::Instance().Stop(m_Resource);
    }
}

void UIRewardAmount::OnWake()
{
    m_MsgTxt = Find("Message");
    m_ButtonTxt = Find("Collect/Caption");
    m_AmountTxt = Find("Amount/Value");
    m_Button = Find<Button>("Collect").OnClick(*this, &UIRewardAmount::Collect);
    m_Source = Find("Art");
}

// A gift or a chest is offered again at the next start. Any other reward would be lost.
void UIRewardAmount::OnQuit()
{
    if (!m_Collected && m_GiftName.empty() && !m_OnConfirm)
        OnClose();
}

Routine UIRewardAmount::DoCollect()
{
    Earn(m_Resource, m_Amount, *m_Source);
    ReportPaid();
    co_await WaitForCounters();
    co_await Seconds(kCloseDelay);
    m_OnClose();
}

// Without waiting for the counter: a game that ends meanwhile would pay again.
void UIRewardAmount::ReportPaid() const
{
    if (!m_GiftName.empty())
        GiftsManager::Instance().OnGiftCollected(m_GiftName);
    if (m_OnConfirm)
        m_OnConfirm();
}

} // namespace Zelmorant::Trevanel::UI
