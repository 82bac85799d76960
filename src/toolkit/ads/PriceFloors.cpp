/*
 * Keeps a floor index for each format in the provider's saved data. Setup chooses it in the first
 * session; after that NoteFill, FollowPrice and ApplyTimeouts move it. They all write through
 * SetIndex and read through Index, which both clamp, so a step may overshoot the table at either
 * end. Index 0 is the top of the table, and a larger index lies further down.
 */
#include "toolkit/ads/PriceFloors.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Kestrivo::Ads {
namespace {

constexpr AdFormat kFormatsWithFloors[] = {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED};
// Turns the micros of one impression into the price of a thousand: 2500 micros are 0.0025 for one,
// and so 2.5 for a thousand.
constexpr float kMicrosPerEcpm = 1000;
constexpr double kSecondsPerHour = 3600;
constexpr TimeSpan kWaitWithoutTimeouts = std::chrono::minutes(1);
// Where the search for the shortest wait starts, and so the most that ApplyTimeouts returns.
constexpr TimeSpan kLongestTimeoutWait = std::chrono::days(100);

DateTime UtcNow()
{
    return Engine::Current().GetClock().UtcNow();
}

std::optional<int> ParseVersionPart(std::string_view text)
{
    const std::optional<int> number = ParseInt(text);
    // A number beyond 16 bits, such as 70000, counts as unreadable, and IsOsGreater then sets no
    // condition.
    return number && std::in_range<std::int16_t>(*number) ? number : std::nullopt;
}

bool Applies(const KvpModifiers& modifier, const PlayerProfile& player)
{
    // A modifier of a type other than the two below never applies.
    if (modifier.Type == "minimum_os")
        return IsOsGreater(player.OsLevel, modifier.CompareValue);
    return modifier.Type == "no_restriction" && player.ConsentSettled;
}

// A listed country counts by its floor's index, any other by the default floor's value.
std::int64_t RankOfCountry(std::span<const AdKeyValue> floors, const std::string& country)
{
    const auto listed = std::ranges::find_if(
        floors, [&](const AdKeyValue& floor) { return std::ranges::count(floor.Countries, country) > 0; });
    if (listed != floors.end() && !country.empty())
        return listed - floors.begin();
    const auto fallback = std::ranges::find(floors, 1, &AdKeyValue::Default);
    return fallback != floors.end() ? fallback->Value : 0;
}

TimeSpan LengthOf(const AdTimeout& timeout)
{
    return SpanOfSeconds(timeout.TimeoutHours * kSecondsPerHour);
}

} // namespace

int GetFloorIndexForValue(std::span<const AdKeyValue> floors, float ecpm)
{
    // Expects the floors from high to low. With floors of 5, 2 and 1, a price of 3 passes over 5
    // and stops at index 1, and a price of 0.5 ends at index 2. An empty table gives 0.
    int index = 0;
    while (index + 1 < std::ssize(floors) && floors[index].Floor > ecpm)
        ++index;
    return index;
}

int GetAndroidVersion(std::string_view operatingSystem)
{
    // In "Android 13 system/API-33" only the last word has both a slash and a hyphen, and its
    // second part gives 33.
    for (const std::string& word : Split(operatingSystem, ' ')) {
        const std::vector<std::string> parts = Split(word, '-');
        if (!Contains(word, "/") || parts.size() < 2)
            continue;
        if (const std::optional<int> level = ParseInt(parts[1]))
            return *level;
    }
    return 0;
}

bool IsOsGreater(int deviceLevel, std::string_view value)
{
    const auto [first, rest] = SplitOnce(value, '.');
    const std::optional<int> major = ParseVersionPart(first);
    const std::optional<int> minor = ParseVersionPart(SplitOnce(rest, '.').first);
    // A level has no minor part, so none above 0 is ever met.
    return !major || !minor || (deviceLevel >= *major && *minor <= 0);
}

PriceFloors::PriceFloors(std::shared_ptr<IAdManagerDataProvider> provider)
    : m_Provider(std::move(provider))
    , m_Config(m_Provider->GetKpvConfig())
{
    // ApplyTimeouts takes the first time-out that has passed, so the order decides. Equal ones
    // keep their order from the configuration.
    std::ranges::stable_sort(m_Config.AdTimeouts, std::greater(), &AdTimeout::TimeoutHours);
}

void PriceFloors::Setup(const PlayerProfile& player)
{
    AdKvpData& data = m_Provider->GetKvpData();
    data.Setup();
    // A date other than 0 marks an install that has its floors, and the saved indexes stay.
    if (data.FirstSessionDate != 0)
        return;

    data.FirstSessionDate = UtcNow().UnixMilliseconds();
    std::int64_t offset = 0;
    for (const KvpModifiers& modifier : m_Config.Android.Modifiers)
        offset += Applies(modifier, player) ? modifier.Value : 0;
    for (AdFormat format : kFormatsWithFloors) {
        // Modifiers that add up to 1 leave the country's rank as it is: rank 2 gives 1 - 1 + 2 =
        // 2. With none the start is one floor higher, at 1, and rank 0 is clamped from -1 to 0.
        SetIndex(format, offset - 1 + RankOfCountry(Table(format), player.Country));
        Item(format).LastUpdateDate = data.FirstSessionDate;
    }
    m_Provider->Save();
}

int PriceFloors::Index(AdFormat format) const
{
    return Clamp(format, Item(format).CurFloorIndex);
}

void PriceFloors::SetIndex(AdFormat format, std::int64_t index)
{
    // Changes the data in memory only; saving is up to the caller.
    Item(format).CurFloorIndex = Clamp(format, index);
}

int PriceFloors::Clamp(AdFormat format, std::int64_t index) const
{
    // For an empty table the inner maximum keeps the upper bound at 0, since std::clamp must not
    // get one below the lower bound.
    return static_cast<int>(std::clamp<std::int64_t>(index, 0, std::max(Count(format) - 1, 0)));
}

void PriceFloors::NoteFill(AdFormat format)
{
    // With a start at 2, a fill at 2 moves to 1, while a fill at 3, after a step down, changes
    // nothing. The remembered start stays 2, so the next fill at 1 does not climb further.
    const auto start = m_StartingFloors.find(format);
    if (start != m_StartingFloors.end() && start->second == Index(format))
        SetIndex(format, start->second - 1);
}

bool PriceFloors::FollowPrice(AdFormat format, float micros)
{
    if (Count(format) == 0)
        return false;
    // Both indexes are clamped, so a price that leads to the same floor reports no change.
    const int before = Index(format);
    SetIndex(format, GetFloorIndexForValue(Table(format), micros / kMicrosPerEcpm));
    m_Provider->Save();
    return Index(format) != before;
}

TimeSpan PriceFloors::ApplyTimeouts()
{
    TimeSpan wait = kLongestTimeoutWait;
    for (AdFormat format : kFormatsWithFloors)
        wait = std::min(wait, ApplyTimeouts(format, UtcNow()));
    return wait;
}

// The time-outs run from the longest to the shortest, and only the longest that has passed counts.
TimeSpan PriceFloors::ApplyTimeouts(AdFormat format, DateTime now)
{
    // With time-outs of 48 and 24 hours, an age of 10 hours sets the wait to 38 and then to 14,
    // the time to the nearest one. At 30 hours the first sets 18, but the second has passed and
    // steps the floor.
    const TimeSpan age = now - DateTime::FromUnixMilliseconds(Item(format).LastUpdateDate);
    TimeSpan wait = kWaitWithoutTimeouts;
    for (const AdTimeout& timeout : m_Config.AdTimeouts) {
        if (LengthOf(timeout) > age) {
            wait = LengthOf(timeout) - age;
            continue;
        }
        SetIndex(format, Index(format) + timeout.FloorStep);
        // Starts the age anew; otherwise the same time-out would step the floor again at the next
        // look.
        Item(format).LastUpdateDate = now.UnixMilliseconds();
        m_Provider->Save();
        return kWaitWithoutTimeouts;
    }
    return wait;
}

} // namespace Kestrivo::Ads
