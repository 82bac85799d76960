// Advertising's way to its records. It lies below the record keeper, so start-up hands it these two.
// They hold nothing: every answer comes from Vurl.
#pragma once

#include "recordkeeper/Vurl.h"
#include "toolkit/ads/AdDataProviders.h"

#include <string>

namespace Zelmorant::Trevanel {

class AdManagerDataProvider final : public IAdManagerDataProvider {
public:
    const AdKpvConfig& GetKpvConfig() override { return Vurl::AdKpvConfig(); }
    AdKvpData& GetKvpData() override { return Vurl::AdKvpData(); }
    std::string GetCountryCode() override { return Vurl::NetCountryCode(); }
    void Save() override { Vurl::ScheduleSave(); }
};

class AdRequestDataProvider final : public IAdRequestDataProvider {
public:
    AdRequestData& GetAdRequestData() override { return Vurl::AdRequestData(); }
    std::string GetAdjustNetworkName() override { return Vurl::AdjustCampaignName(); }
    int GetSessionCount() override { return Vurl::SessionCount(); }
    void Save() override { Vurl::ScheduleSave(); }
};

} // namespace Zelmorant::Trevanel
