// What advertising needs of the game's records, which lie in a layer above it. Advertising changes the data in place
// and then calls Save. It keeps no reference from one call to the next, so a record may be replaced at any time.
#pragma once

#include "toolkit/ads/AdKpvConfig.h"
#include "toolkit/ads/AdKvpData.h"
#include "toolkit/ads/AdRequestData.h"

#include <string>

namespace Kestrivo::Ads {

class IAdManagerDataProvider {
public:
    virtual ~IAdManagerDataProvider() = default;

    virtual const AdKpvConfig& GetKpvConfig() = 0;
    virtual AdKvpData& GetKvpData() = 0;
    // Empty until the backend has named it.
    virtual std::string GetCountryCode() = 0;
    virtual void Save() = 0;
};

class IAdRequestDataProvider {
public:
    virtual ~IAdRequestDataProvider() = default;

    virtual AdRequestData& GetAdRequestData() = 0;
    virtual std::string GetAdjustNetworkName() = 0;
    virtual int GetSessionCount() = 0;
    virtual void Save() = 0;
};

} // namespace Kestrivo::Ads
