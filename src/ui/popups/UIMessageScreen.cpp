#include "ui/popups/UIMessageScreen.h"

#include "device/Constants.h"
#include "ui/framework/UIManager.h"

#include <stdexcept>

namespace Zelmorant::Trevanel::UI {

void UIMessageScreen::OnPush(const Data& data)
{
    if (m_MsgHandle.IsRunning())
        throw std::logic_error("[UIMessageScreen] Already showing!");

    auto message = data.Get<MessageData>(Constants::MessageDataKey);
    message.CB = [this](UIMessageResponse response) { Answer(response); };
    m_Answer.reset();
    m_MsgHandle = StartRoutine(AwaitAnswer(message.Result));

    Data wired = data;
    wired.Set(Constants::MessageDataKey, std::move(message));
    UIScreen::OnPush(wired);
}

void UIMessageScreen::OnPop()
{
    m_MsgHandle.Kill();
    UIScreen::OnPop();
}

void UIMessageScreen::OnClose()
{
    if (m_MsgHandle.IsRunning())
        Answer(UIMessageResponse::Cancel);
    else
        UIScreen::OnClose();
}

void UIMessageScreen::Answer(UIMessageResponse response)
{
    if (!m_Answer)
        m_Answer = response;
}

// A popup that was covered just as it was answered waits for its turn, so that it does not close the one above it.
// Both come only with other work, so a question that waits asks for no frames.
Routine UIMessageScreen::AwaitAnswer(UIMessageCallback result)
{
    while (!m_Answer || !IsOnTop())
        co_await Sometime(0);
    UIManager::Instance().QueuePop();
    if (result)
        result(*m_Answer);
}

bool UIMessageScreen::IsOnTop() const
{
    return UIManager::Instance().GetTopScreen() == this;
}

} // namespace Zelmorant::Trevanel::UI
