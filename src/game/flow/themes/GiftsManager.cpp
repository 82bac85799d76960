/*
 * Matches the stored gifts to the remote configuration, then decides which one can be handed out.
 * Init loads the record, synchronizes at once or when the configuration arrives, and counts the
 * session. GetAvailableGift only reads that state, and OnGiftCollected closes a gift by name. The
 * gift's name is the key that ties a configured gift to its stored progress.
 */
#include "game/flow/themes/GiftsManager.h"

#include "device/Constants.h"
#include "engine/Engine.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/LoadOrRecreate.h"

namespace Zelmorant::Trevanel {

namespace {

// The text names that day of the local calendar, in every time zone.
std::optional<DateTime> ParseDateString(const std::string& input)
{
    return DateTime::Parse(input, "yyyyMMdd");
}

Gift CreateGift(const RC_Gift& rcGift)
{
    // ActiveDate is set only here. UpdateGift leaves it alone, so the waiting time runs on from
    // the gift's first appearance however often the configuration is applied again.
    return {.Name = rcGift.name, .ActiveDate = Engine::Current().GetClock().Now().Ticks()};
}

void UpdateGift(Gift& gift, const RC_Gift& rcGift, DateTime start, DateTime end)
{
    gift.StartDate = start.Ticks();
    gift.EndDate = end.Ticks();
    gift.TriggerSessions = rcGift.conditions.session;
    gift.TriggerMinutes = rcGift.conditions.minutes;

    const RC_Item& prize = rcGift.item;
    // One prize is taken, in the order theme, coins, wands: an item with a theme and 50 coins
    // gives the theme alone.
    if (!prize.theme.empty()) {
        gift.Type = EGift::Theme;
        gift.ID = prize.theme;
    } else if (prize.coins > 0) {
        gift.Type = EGift::Coins;
        gift.Quantity = prize.coins;
    } else if (prize.wands > 0) {
        gift.Type = EGift::Wands;
        gift.Quantity = prize.wands;
    }
}

bool IsDue(const Gift& gift, DateTime now)
{
    if (gift.IsCompleted || now.Ticks() < gift.StartDate || now.Ticks() > gift.EndDate)
        return false;
    // Enough time stands in for the last of the sessions.
    const bool hasWaited = TotalSeconds(now - DateTime(gift.ActiveDate)) >= gift.TriggerMinutes * kSecondsPerMinute;
    // With 3 sessions and 10 minutes required, a gift is due in its third session, or in its
    // second once 10 minutes have passed since ActiveDate. In the first session, 1 + 1 is still
    // below 3.
    return gift.ActiveSessions + (hasWaited ? 1 : 0) >= gift.TriggerSessions;
}

} // namespace

void GiftsManager::Init()
{
    m_Data = LoadOrRecreate<GiftsData>(Constants::GiftsData, "[GiftsManager] Failed to load gifts data: {0} -> {1}");
    m_Data.Init();
    if (Vurl::RemoteConfigProcessed()) {
        SynchronizeGifts();
    } else {
        // The action may run after this manager is gone, so it holds a Ref and checks it instead
        // of capturing this.
        Vurl::RegisterAction([self = Ref(*this)] {
            if (self)
                self->SynchronizeGifts();
        });
    }
    // Runs after the synchronization above, so a gift added there counts the current session. One
    // added by the later action gets its first count at the next Init.
    UpdateSessions();
}

std::optional<Gift> GiftsManager::GetAvailableGift() const
{
    for (const Gift& gift : m_Data.GetGifts()) {
        if (IsDue(gift, Engine::Current().GetClock().Now()))
            return gift;
    }
    return std::nullopt;
}

void GiftsManager::OnGiftCollected(const std::string& gName)
{
    Gift* gift = m_Data.GetGift(gName);
    if (!gift)
        return;
    // The gift stays in the record, marked as completed. Removing it here would let the next
    // synchronization create it anew and offer it a second time.
    gift->IsCompleted = true;
    m_Data.Save();
    AnalyticsManager::LogEvent(AnalyticsEvent::GIFT_COLLECTED, {{AnalyticsParam::ID, gName}});
}

void GiftsManager::SynchronizeGifts()
{
    for (const RC_Gift& rcGift : Vurl::Gifts().gifts)
        SynchronizeGift(rcGift);
    for (const Gift& gift : m_Data.GetGifts()) {
        if (!Vurl::IsGiftAvailable(gift.Name))
            m_Data.RemoveGift(gift.Name, false);
    }
    // The steps above pass false for saving, so this one call writes all their changes.
    m_Data.Save();
}

void GiftsManager::SynchronizeGift(const RC_Gift& rcGift)
{
    const DateTime today = Engine::Current().GetClock().Today();
    const std::optional<DateTime> start = ParseDateString(rcGift.start_date);
    const std::optional<DateTime> end = ParseDateString(rcGift.end_date);
    // A date that cannot be parsed counts as unavailable. Removal also drops the gift's session
    // count and ActiveDate, so a gift that comes back starts over.
    if (!rcGift.is_available || !start || !end || today < *start || today > *end)
        return m_Data.RemoveGift(rcGift.name, false);

    // Must come before the update, which dereferences the stored gift without a null check.
    if (!m_Data.HasGift(rcGift.name))
        m_Data.AddGift(CreateGift(rcGift), false);
    UpdateGift(*m_Data.GetGift(rcGift.name), rcGift, *start, *end);
}

void GiftsManager::UpdateSessions()
{
    for (const Gift& gift : m_Data.GetGifts())
        ++m_Data.GetGift(gift.Name)->ActiveSessions;
    m_Data.Save();
}

} // namespace Zelmorant::Trevanel
