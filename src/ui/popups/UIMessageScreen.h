// The screen of every popup. It waits for the player's first answer, starts to close, and then tells its opener.
// Any later press is ignored.
#pragma once

#include "ui/framework/UIScreen.h"
#include "ui/popups/MessageData.h"

#include <optional>

namespace Zelmorant::Trevanel::UI {

class UIMessageScreen final : public UIScreen {
public:
    void OnPush(const Data& data) override;
    void OnPop() override;
    // Answers Cancel.
    void OnClose() override;
    // Two popups of one ID ask different questions, and each has its answer to wait for.
    bool MayOpenTwice() const override { return true; }

private:
    void Answer(UIMessageResponse response);
    Routine AwaitAnswer(UIMessageCallback result);
    bool IsOnTop() const;

    std::optional<UIMessageResponse> m_Answer;
    RoutineHandle m_MsgHandle;
};

} // namespace Zelmorant::Trevanel::UI
