/*
 * Passes each call on to the channel with the given id. Initialize fills the map from the channels
 * on this object, and until then no id is found. All lookups go through FindChannel, whose null
 * result is what lets the forwarding methods skip an unknown id.
 */
#include "ui/bar/UITooltipManager.h"

#include <ranges>

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGreen{0, 1, 0, 1};

} // namespace

void UITooltipManager::ShowTooltip(std::string_view channelId, TooltipRequest request, TooltipBehaviour behaviour)
{
    if (TooltipChannel* channel = FindChannel(channelId))
        channel->ShowTooltip(std::move(request), behaviour);
}

void UITooltipManager::SkipToNext(std::string_view channelId)
{
    if (TooltipChannel* channel = FindChannel(channelId))
        channel->SkipToNext();
}

void UITooltipManager::StopAll(std::string_view channelId)
{
    if (TooltipChannel* channel = FindChannel(channelId))
        channel->StopAll();
}

void UITooltipManager::StopAllChannels()
{
    for (const Ref<TooltipChannel>& channel : m_Channels | std::views::values)
        channel->StopAll();
}

bool UITooltipManager::IsChannelShowing(std::string_view channelId) const
{
    const TooltipChannel* channel = FindChannel(channelId);
    // An unknown id counts as not showing.
    return channel && channel->IsChannelShowing();
}

void UITooltipManager::SetChannelActive(std::string_view channelId, bool active)
{
    if (TooltipChannel* channel = FindChannel(channelId))
        channel->SetActive(active);
}

void UITooltipManager::ShowMessageNormal()
{
    ShowTooltip(TooltipChannels::Encouragement, {"Amazing!"});
}

void UITooltipManager::ShowMessageQueue()
{
    const TooltipRequest requests[] = {
        {"Very Good!", kRed}, {"Awesome!", kBlue}, {"Big Time!", kYellow}, {"Fantastic!", kGreen}};
    // On an idle channel the first message appears at once and the other three wait, so they come
    // in the order red, blue, yellow, green.
    for (const TooltipRequest& request : requests)
        ShowTooltip(TooltipChannels::Encouragement, request);
}

void UITooltipManager::ShowMessageHighPriority()
{
    // Cuts off the message that is showing, but those already waiting stay in the queue.
    ShowTooltip(TooltipChannels::Encouragement, {"SPECTACULAR!", kRed}, TooltipBehaviour::Overwrite);
}

void UITooltipManager::Initialize()
{
    // Ids must differ: of two channels with the same name, the one met later takes the entry.
    for (TooltipChannel* channel : Object().GetAll<TooltipChannel>())
        m_Channels[channel->Id()] = channel;
}

TooltipChannel* UITooltipManager::FindChannel(std::string_view id) const
{
    // The map's transparent comparison lets a string_view be looked up without making a string of
    // it.
    const auto found = m_Channels.find(id);
    return found == m_Channels.end() ? nullptr : found->second.Get();
}

} // namespace Zelmorant::Trevanel::UI
