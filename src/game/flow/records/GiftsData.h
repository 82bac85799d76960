// The saved record of the dated gifts that the remote configuration has offered this player.
// The GiftsManager owns it.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"
#include "toolkit/essentials/PersistentData.h"
#include "toolkit/essentials/UDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelmorant::Trevanel {

KEEL_ENUM(EGift, Theme, Coins, Wands);

// Dates are ticks of local time.
struct Gift {
    std::string Name;
    EGift Type = EGift::Theme;
    std::int64_t StartDate = 0;
    std::int64_t EndDate = 0; // the window closes as this day begins
    int Quantity = 0;
    std::string ID;                  // of the theme
    std::int64_t ActiveDate = 0;     // when it was first stored
    std::int64_t ActiveSessions = 0; // counted since then
    bool IsCompleted = false;
    int TriggerSessions = 0;
    int TriggerMinutes = 0;

    void Fields(auto& field)
    {
        field("Name", Name);
        field("Type", Type);
        field("StartDate", StartDate);
        field("EndDate", EndDate);
        field("Quantity", Quantity);
        field("ID", ID);
        field("ActiveDate", ActiveDate);
        field("ActiveSessions", ActiveSessions);
        field("IsCompleted", IsCompleted);
        field("TriggerSessions", TriggerSessions);
        field("TriggerMinutes", TriggerMinutes);
    }
};

class GiftsData : public PersistentDataHelper<GiftsData> {
public:
    static constexpr int VERSION = 1;

    void Init();

    bool HasGift(const std::string& id) const { return m_Gifts.ContainsKey(id); }
    // Null when there is none of that name. The pointer lasts until a gift is removed.
    Gift* GetGift(const std::string& id) { return m_Gifts.Find(id); }
    // In the order they were added.
    std::vector<Gift> GetGifts() const;

    // The name must be new.
    void AddGift(const Gift& gift, bool save);
    void RemoveGift(const std::string& id, bool save);

    void Fields(auto& field)
    {
        field("_Gifts", m_Gifts);
        field("_Initialized", m_Initialized);
        field("_CurrentVersion", m_CurrentVersion);
    }
    void OnAfterDeserialize();

private:
    UDictionary<std::string, Gift> m_Gifts;
    bool m_Initialized = false;
    int m_CurrentVersion = 0;
};

} // namespace Zelmorant::Trevanel
