/*
 * Stores gifts by name in a dictionary that is emptied once, at the first setup, and repaired
 * after loading.
 */
#include "game/flow/records/GiftsData.h"

#include "game/core/model/Scoring.h"

#include <algorithm>

namespace Zelmorant::Trevanel {

void GiftsData::Init()
{
    // The flag alone decides, so a record set up before keeps its gifts.
    if (m_Initialized)
        return;
    m_CurrentVersion = VERSION;
    m_Gifts.Clear();
    m_Initialized = true;
    Save();
}

std::vector<Gift> GiftsData::GetGifts() const
{
    std::vector<Gift> gifts;
    for (const auto& [name, gift] : m_Gifts)
        gifts.push_back(gift);
    return gifts;
}

void GiftsData::AddGift(const Gift& gift, bool save)
{
    m_Gifts.Add(gift.Name, gift);
    // Without this, the gift stays in memory until a later save writes it, which lets a caller
    // group changes.
    if (save)
        Save();
}

void GiftsData::RemoveGift(const std::string& id, bool save)
{
    m_Gifts.Remove(id);
    if (save)
        Save();
}

void GiftsData::OnAfterDeserialize()
{
    for (auto& [name, gift] : m_Gifts) {
        // A gift under another name than its own could never be marked as collected.
        gift.Name = name;
        gift.ActiveSessions = std::clamp<std::int64_t>(gift.ActiveSessions, 0, kLargestSavedCount);
    }
}

} // namespace Zelmorant::Trevanel
