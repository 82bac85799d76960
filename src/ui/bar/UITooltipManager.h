// The scene's tooltip channels by id: every TooltipChannel below it, under its object's name.
// A call for an id that it does not have does nothing.
#pragma once

#include "game/core/IScreens.h"
#include "toolkit/essentials/SceneSingleton.h"
#include "ui/bar/TooltipChannel.h"

#include <map>
#include <string>
#include <string_view>

namespace Zelmorant::Trevanel::UI {

namespace TooltipChannels {
inline constexpr std::string_view Encouragement = kEncouragementChannel;
inline constexpr std::string_view Hints = kHintsChannel;
} // namespace TooltipChannels

class UITooltipManager : public SceneSingleton<UITooltipManager> {
public:
    void ShowTooltip(std::string_view channelId, TooltipRequest request,
                     TooltipBehaviour behaviour = TooltipBehaviour::Wait);
    void SkipToNext(std::string_view channelId);
    void StopAll(std::string_view channelId);
    void StopAllChannels();
    bool IsChannelShowing(std::string_view channelId) const;
    void SetChannelActive(std::string_view channelId, bool active);

    // For trying out the look of the encouragement channel.
    void ShowMessageNormal();
    void ShowMessageQueue();
    void ShowMessageHighPriority();
    void Skip() { SkipToNext(TooltipChannels::Encouragement); }
    void StopAll() { StopAll(TooltipChannels::Encouragement); }

private:
    bool PersistOnLoad() const override { return false; }
    void Initialize() override;

    TooltipChannel* FindChannel(std::string_view id) const;

    std::map<std::string, Ref<TooltipChannel>, std::less<>> m_Channels;
};

} // namespace Zelmorant::Trevanel::UI
