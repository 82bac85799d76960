// Which floor each format asks for next. The first session picks one by country and device; from then on a request
// without an ad moves it down, and a fill, a paid impression or time moves it back.
// Every index that it hands out lies within the format's table, whatever was saved.
#pragma once

#include "engine/base/DateTime.h"
#include "toolkit/Namespace.h"
#include "toolkit/ads/AdDataProviders.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string_view>

namespace Kestrivo::Ads {

// The first floor that the price reaches, or else the last.
int GetFloorIndexForValue(std::span<const AdKeyValue> floors, float ecpm);

// The interface level in a description such as "Android 13 system/API-33"; 0 when there is none.
int GetAndroidVersion(std::string_view operatingSystem);
// Whether that level is at least "major.minor". A text of another form asks for nothing.
bool IsOsGreater(int deviceLevel, std::string_view value);

struct PlayerProfile {
    std::string Country;
    int OsLevel = 0;
    bool ConsentSettled = false;
};

class PriceFloors {
public:
    // The configuration is read once: its tables must not change under a waterfall.
    explicit PriceFloors(std::shared_ptr<IAdManagerDataProvider> provider);

    const AdKpvConfig& Config() const { return m_Config; }

    // Chooses the first floors, once for each install.
    void Setup(const PlayerProfile& player);

    int Count(AdFormat format) const { return static_cast<int>(Table(format).size()); }
    int Index(AdFormat format) const;
    bool IsAtLastFloor(AdFormat format) const { return Index(format) >= Count(format) - 1; }
    void SetIndex(AdFormat format, std::int64_t index);

    // The targeting of the current floor. Only a format with floors has a value.
    std::string_view Key(AdFormat format) const { return m_Config.Android.KeyOf(format); }
    int Value(AdFormat format) const { return Table(format)[Index(format)].Value; }

    // Remembers the floor of the format's first request in this run of the game.
    void NoteStart(AdFormat format) { m_StartingFloors.try_emplace(format, Index(format)); }
    // A fill on that very floor suggests that the one above is worth a try.
    void NoteFill(AdFormat format);
    // Moves to the floor that the impression's price matches, and tells whether that is another one.
    bool FollowPrice(AdFormat format, float micros);
    // Steps the floors that have stood too long, and tells when to look again.
    TimeSpan ApplyTimeouts();

private:
    std::span<const AdKeyValue> Table(AdFormat format) const { return m_Config.Android.FloorsOf(format); }
    AdKvpDataItem& Item(AdFormat format) const { return m_Provider->GetKvpData().Item(format); }
    int Clamp(AdFormat format, std::int64_t index) const;
    TimeSpan ApplyTimeouts(AdFormat format, DateTime now);

    std::shared_ptr<IAdManagerDataProvider> m_Provider;
    AdKpvConfig m_Config;
    std::map<AdFormat, int> m_StartingFloors;
};

} // namespace Kestrivo::Ads
