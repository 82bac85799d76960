// The two partners who bid for an impression beside the ads network. Each adds an extra to a request, which the
// network passes on to it. Starting one may throw.
#pragma once

#include "platform/IAdNetwork.h"

#include <string>

namespace Platform {

// Knows the game by an id, and bids for named slots.
class ISlotBidder {
public:
    virtual ~ISlotBidder() = default;

    // Behind the ads network, with its log on, testing off and the player's location withheld.
    virtual void Start(const std::string& appId) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual BidExtra BannerExtra(const std::string& slot, Vec2 size) = 0;
    virtual BidExtra InterstitialExtra(const std::string& slot) = 0;
};

// Knows the game, a free one, by its store page, and bids for any request at the size asked for.
class IOpenBidder {
public:
    virtual ~IOpenBidder() = default;

    // With its whole log on. Its extras never ask for test ads.
    virtual void Start(const std::string& storeUrl) = 0;
    virtual BidExtra BannerExtra() = 0;
    virtual BidExtra InterstitialExtra() = 0;
};

} // namespace Platform
