// One paid impression, as a format reports it and as the ads manager passes it on with the player's lifetime value.
// Values are in micros: millionths of the impression's currency.
#pragma once

#include "engine/base/Event.h"
#include "toolkit/ads/AdFormat.h"

#include <cstdint>
#include <string>

namespace Kestrivo::Ads {

struct UserLVTPaidEventData {
    std::int64_t ammount = 0;
    std::string currency;
    std::string precision;
    int precisionInt = 0;
    std::string adUnit;
    std::string network;
    std::string groupName;
};

struct UserLVTChangedData : UserLVTPaidEventData {
    std::int64_t LVT = 0;
    AdFormat source = AdFormat::BANNER;
};

using UserLVTPaidEvent = Keel::Event<const UserLVTPaidEventData&>;
using UserLVTChangedEvent = Keel::Event<const UserLVTChangedData&>;

} // namespace Kestrivo::Ads
