#include "ui/rewards/UIRewardAmount.h"

#include "engine/widgets/Button.h"
#include "game/flow/themes/GiftsManager.h"
#include "ui/framework/UIWindow.h"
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
    m_Collected = false;
    m_Amount = reward.Amount;
    m_GiftName = reward.GiftName;
    m_OnClose = std::move(onClose);
    m_OnConfirm = reward.OnConfirm;

    const auto worded = [&reward](const std::string& text) { return reward.IsLiteral ? text : Localized(text); };
    Object().TryGetAbove<UIWindow>()->Title().SetText(worded(reward.Title));
    m_MsgTxt.SetText(worded(reward.Msg));
    m_ButtonTxt.SetText(worded(reward.Ok));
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
        AUIReward::Collect();
        AddToBalance(m_Resource, m_Amount);
        ReportGift();
    } else if (m_CollectRoutine.IsRunning()) {
        m_CollectRoutine.Kill();
        UIResourceRenderer::Instance().Stop(m_Resource);
    }
    Confirm();
}

void UIRewardAmount::OnWake()
{
    m_MsgTxt = Find("Message");
    m_ButtonTxt = Find("Collect/Caption");
    m_AmountTxt = Find("Amount/Value");
    m_Button = Find<Button>("Collect").OnClick(*this, &UIRewardAmount::Collect);
    m_Source = Find("Art");
}

// What has been paid must not be offered again at the next start.
void UIRewardAmount::OnQuit()
{
    if (m_Collected)
        Confirm();
}

Routine UIRewardAmount::DoCollect()
{
    Earn(m_Resource, m_Amount, *m_Source);
    ReportGift();
    co_await WaitForCounters();
    co_await Seconds(kCloseDelay);
    Confirm();
    m_OnClose();
}

void UIRewardAmount::ReportGift() const
{
    if (!m_GiftName.empty())
        GiftsManager::Instance().OnGiftCollected(m_GiftName);
}

void UIRewardAmount::Confirm()
{
    if (const auto onConfirm = std::exchange(m_OnConfirm, nullptr))
        onConfirm();
}

} // namespace Zelmorant::Trevanel::UI
