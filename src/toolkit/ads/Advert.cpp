#include "toolkit/ads/Advert.h"

#include "engine/Engine.h"

#include <algorithm>

namespace Kestrivo::Ads {

TimeSpan BackOff(int failures)
{
    return std::chrono::minutes(std::max(failures, 1));
}

TimeSpan CappedBackOff(int failures)
{
    constexpr int kMostCountedFailures = 10;
    return BackOff(std::min(failures, kMostCountedFailures));
}

TimeSpan Advert::SinceLastRequest() const
{
    return Now() - m_LastRequestTime;
}

DateTime Advert::Now()
{
    return Engine::Current().GetClock().Now();
}

IAdNetwork& Advert::Network()
{
    return Engine::Current().Service<IAdNetwork>();
}

void Advert::NoteRequest(std::string_view key, int value)
{
    m_LastRequestTime = Now();
    m_ErrorCode.clear();
    m_ErrorMessage.clear();
    m_KvpKey = key;
    m_KvpValue = value;
}

AdRequest Advert::BuildRequest() const
{
    AdRequest request{.Unit = m_Code};
    if (!m_KvpKey.empty() && m_KvpValue >= 0)
        request.Targeting[m_KvpKey] = std::to_string(m_KvpValue);
    for (const ExtrasCallback& addExtras : m_ExtrasCallbacks)
        addExtras(request);
    return request;
}

void Advert::NoteError(const AdError& error)
{
    m_ErrorCode = std::to_string(error.Code);
    m_ErrorMessage = error.Message;
}

void Advert::ReportPayment(const AdPayment& payment) const
{
    OnUserLVTPaidEvent.Raise({.ammount = payment.Micros,
                              .currency = payment.Currency,
                              .precision = EnumName(payment.Precision),
                              .precisionInt = static_cast<int>(payment.Precision),
                              .adUnit = m_Code,
                              .network = m_Origin.Network,
                              .groupName = m_Origin.Group});
}

} // namespace Kestrivo::Ads
