/*
 * Updates the saved consent record and the running total of ad earnings.
 */
#include "toolkit/ads/AdRecords.h"

#include "engine/Engine.h"

#include <limits>

namespace Kestrivo::Ads {

void CMPConsentData::Init()
{
    if (m_Initialized)
        return;
    // Set before the date, because UpdateConsentDate saves and the flag must be part of that save.
    m_Initialized = true;
    UpdateConsentDate(Engine::Current().GetClock().Now());
}

void CMPConsentData::UpdateConsentDate(DateTime date)
{
    m_Date = Engine::Current().GetClock().ToBinary(date);
    Save();
}

void CMPConsentData::IncreaseCMPShowCount()
{
    if (m_CMPCount < std::numeric_limits<int>::max())
        ++m_CMPCount;
    Save();
}

DateTime CMPConsentData::LastUpdateDate() const
{
    return Engine::Current().GetClock().FromBinary(m_Date);
}

void UserLVT::UpdateLVT(std::int64_t amount)
{
    // An amount that would overflow is ignored and the old total stands. Nothing is saved here, so
    // that is left to the caller.
    if (std::int64_t sum = 0; !__builtin_add_overflow(m_lvt, amount, &sum))
        m_lvt = sum;
}

} // namespace Kestrivo::Ads
