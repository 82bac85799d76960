/*
 * Picks the body that fits a popup's buttons and fills it with its texts. OnPush hides the four
 * bodies and lets BodyFor choose one, whose Show runs from the base class outwards: title, message
 * and Yes first, then No, then Cancel. A press travels back through Respond to the callback in the
 * data.
 */
#include "ui/popups/UIMessageContent.h"

#include "device/Constants.h"

namespace Zelmorant::Trevanel::UI {

void AMessageContent::Show(const MessageData& data)
{
    Root().SetActive(true);
    Object().TryGetAbove<UIWindow>()->Title().SetText(TextOf(data.TitleKey, data.TitleLiteral));
    m_MessageText.SetText(TextOf(data.MessageKey, data.MessageLiteral));
    m_YesText.SetText(TextOf(data.YesKey, data.MessageLiteral));
    // CB, not Result: this is the message screen's own callback, which keeps the first answer and
    // passes it on to the opener later.
    m_OnResponseGiven = data.CB;
}

void AMessageContent::OnWake()
{
    m_MessageText = Find("Message");
    m_YesText = Find<Button>("YesClick").OnClick(*this, &AMessageContent::YesClick).Find("Caption");
}

void AMessageContent::Respond(UIMessageResponse response) const
{
    if (m_OnResponseGiven)
        m_OnResponseGiven(response);
}

void UIOptionsMessageContent::Show(const MessageData& data)
{
    AMessageContent::Show(data);
    // With one key missing, the other labels this button, but the answer is No either way. A popup
    // that sets only CancelKey thus still answers No here, not Cancel.
    m_NoText.SetText(TextOf(data.NoKey.empty() ? data.CancelKey : data.NoKey, data.MessageLiteral));
}

void UIOptionsMessageContent::OnWake()
{
    AMessageContent::OnWake();
    m_NoText = Find<Button>("NoClick").OnClick(*this, &UIOptionsMessageContent::NoClick).Find("Caption");
}

void UIMultiOptionsMessageContent::Show(const MessageData& data)
{
    UIOptionsMessageContent::Show(data);
    m_CancelText.SetText(TextOf(data.CancelKey, data.MessageLiteral));
}

void UIMultiOptionsMessageContent::OnWake()
{
    UIOptionsMessageContent::OnWake();
    m_CancelText =
        Find<Button>("CancelClick").OnClick(*this, &UIMultiOptionsMessageContent::CancelClick).Find("Caption");
}

void UIMessageContent::OnPush(const UIScreen::Data& data)
{
    const auto& message = data.Get<MessageData>(Constants::MessageDataKey);
    for (const Ref<AMessageContent>& body : {m_InfoContent, m_OptionsContent, m_MultiContent, m_MagicWandContent})
        body->Root().SetActive(false);
    BodyFor(message).Show(message);
}

void UIMessageContent::OnWake()
{
    m_InfoContent = Find<UIInfoMessageContent>("Info");
    m_MagicWandContent = Find<UIInfoMessageContent>("WandInfo");
    m_OptionsContent = Find<UIOptionsMessageContent>("Options");
    m_MultiContent = Find<UIMultiOptionsMessageContent>("MultiOptions");
}

AMessageContent& UIMessageContent::BodyFor(const MessageData& message) const
{
    // Comes first, because a wand popup without a second button would otherwise get the plain
    // notice.
    if (message.Type == EMessageType::MagicWand)
        return *m_MagicWandContent;
    if (message.NoKey.empty() && message.CancelKey.empty())
        return *m_InfoContent;
    // At least one key is set here: one gives two buttons, both give three.
    return message.NoKey.empty() || message.CancelKey.empty() ? *m_OptionsContent : *m_MultiContent;
}

} // namespace Zelmorant::Trevanel::UI
