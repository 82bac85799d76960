/*
 * Prepares the scripted ad services for a test and reads back what the ads manager asked of them.
 * Settings go into the shared records and the network's script, which the manager works from once
 * StartAds has run; the request lists then give floors and gaps.
 */
#include "tests/toolkit/support/AdsFixture.h"

#include <cmath>
#include <limits>

namespace Kestrivo::Ads {

void AdsFixture::SetUp()
{
    ToolkitFixture::SetUp();
    m_Records.Config = AdKpvConfig::Packed();
}

void AdsFixture::StartAds(int consentCheckInterval)
{
    m_Ads.InitializeAdsManager(consentCheckInterval);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil(AdsManager::IsInitialized));
    RunFrames(10);
}

void AdsFixture::SaveFloors(int index)
{
    const std::int64_t now = m_Clock->UtcNow().UnixMilliseconds();
    m_Records.Floors = {now, {{BANNER, now, index}, {INTERSTITIAL, now, index}, {REWARDED, now, index}}};
}

void AdsFixture::FillFrom(int value)
{
    // The value is captured by copy, as the script outlives this call. A request without targeting
    // has floor -1 and so gets no ad from any value of 0 or more.
    m_Network.Script = [value](const auto& request) {
        return request.Floor() >= value ? Answer::Fill : Answer::NoFill;
    };
}

void AdsFixture::FillNothing()
{
    FillFrom(std::numeric_limits<int>::max());
}

void AdsFixture::Pay(AdFormat format, std::int64_t micros)
{
    // The network holds its ads weakly, so this is null once the game has let go.
    const auto ad = format == BANNER ? std::shared_ptr<IAd>(m_Network.NewestBanner()) : m_Network.Ad(format);
    ASSERT_TRUE(ad);
    ad->OnPaid.Raise({micros, "USD", PaymentPrecision::Exact});
}

std::vector<int> AdsFixture::RequestedFloors(AdFormat format) const
{
    std::vector<int> floors;
    for (const auto& request : m_Network.Requests[format])
        floors.push_back(request.Floor());
    return floors;
}

std::vector<int> AdsFixture::SecondsBetweenRequests(AdFormat format) const
{
    const auto& requests = m_Network.Requests[format];
    std::vector<int> gaps;
    // Starting at 1 leaves an empty list without gaps. A gap of 34 seconds becomes 30, one of 36
    // becomes 40.
    for (size_t next = 1; next < requests.size(); ++next)
        gaps.push_back(static_cast<int>(std::lround((requests[next].Time - requests[next - 1].Time) / 10) * 10));
    return gaps;
}

} // namespace Kestrivo::Ads
