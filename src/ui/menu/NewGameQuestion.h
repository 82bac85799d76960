// The question before a new game takes the place of the current one, with the analytics of its answer.
// The menu and the numbered deal ask it.
#pragma once

#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/popups/UIMessageHelper.h"

#include <functional>

namespace Zelmorant::Trevanel::UI {

inline void ConfirmNewGame(std::function<void()> start)
{
    UIMessageHelper::ShowStartNewGameConfirmation([start = std::move(start)](UIMessageResponse response) {
        const bool confirmed = response == UIMessageResponse::Yes;
        if (confirmed)
            start();
        AnalyticsManager::LogEvent(confirmed ? AnalyticsEvent::CLICKED_YES_RESET_GAME
                                             : AnalyticsEvent::CLICKED_NO_RESET_GAME);
    });
}

} // namespace Zelmorant::Trevanel::UI
