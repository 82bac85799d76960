// The toolkit with the ads manager on scripted services and the packed floors: five for each format, valued 1 to 5.
#pragma once

#include "tests/toolkit/support/ToolkitFixture.h"
#include "toolkit/ads/AdsManager.h"

#include <vector>

namespace Kestrivo::Ads {

class AdsFixture : public ToolkitFixture {
protected:
    using enum AdFormat;
    using Answer = ScriptedAdNetwork::Answer;

    void SetUp() override;

    // Runs until the first requests are answered.
    void StartAds(int consentCheckInterval = 0);
    // As a later session would find the saved floors.
    void SaveFloors(int index);
    // From now on, only floors of at least that value have an ad.
    void FillFrom(int value);
    void FillNothing();
    void Pay(AdFormat format, std::int64_t micros);

    static AdsManager& Manager() { return AdsManager::Instance(); }
    int SavedFloor(AdFormat format) const { return m_Records.Floors.Item(format).CurFloorIndex; }
    size_t RequestCount(AdFormat format) const { return m_Network.Requests[format].size(); }
    std::vector<int> RequestedFloors(AdFormat format) const;
    // From each request to the next, to the nearest ten.
    std::vector<int> SecondsBetweenRequests(AdFormat format) const;

    ScriptedAdNetwork& m_Network = *m_Ads.Network;
    ScriptedConsent& m_Consent = *m_Ads.Consent;
    ScriptedPartners& m_Partners = *m_Ads.Partners;
    ScriptedAdRecords& m_Records = *m_Ads.Records;
};

} // namespace Kestrivo::Ads
