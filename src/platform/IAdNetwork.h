// The ads network: it answers a request with a banner or a full-screen ad, and says what an impression paid.
// Every answer and event arrives on the main thread. Letting go of an ad releases it.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "platform/Namespace.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

// A bidding partner's part of a request. Only the partner and the network know what the values mean.
struct BidExtra {
    std::string Partner;
    std::map<std::string, std::string> Values;
};

struct AdRequest {
    std::string Unit;
    std::map<std::string, std::string> Targeting;
    std::vector<BidExtra> Extras;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

// Who served an ad. Either text may be empty.
struct AdOrigin {
    std::string Network;
    std::string Group;
};

KEEL_ENUM(PaymentPrecision, Unknown, Estimated, Declared, Exact);

struct AdPayment {
    std::int64_t Micros = 0;
    std::string Currency;
    PaymentPrecision Precision = PaymentPrecision::Unknown;
};

// A listener may let go of the ad, so an implementation holds on to itself while it raises an event.
class IAd {
public:
    virtual ~IAd() = default;

    virtual AdOrigin Origin() const = 0;

    Event<const AdPayment&> OnPaid;
};

// Lengths are in points, of which a phone's width has about 400.
struct BannerPlacement {
    std::optional<Vec2> Size;     // without one, the width of the screen and a height to suit
    std::optional<Vec2> Position; // of the top left corner; without one, centred on an edge
    bool AtTop = false;
};

// On screen from its first load until it is released. Meanwhile it loads new content by itself.
class IBannerAd : public IAd {
public:
    virtual void Load(const AdRequest& request) = 0;
    virtual void MoveTo(Vec2 position) = 0;
    virtual Vec2 SizeInPixels() const = 0;

    Event<> OnLoaded;
    Event<const std::optional<AdError>&> OnLoadFailed;
    Event<> OnSeen;
};

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

// Good for one show, which ends in OnShowFailed or OnClosed. A reward comes before the close.
class IFullScreenAd : public IAd {
public:
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Event<> OnOpened;
    Event<> OnShowFailed;
    Event<> OnRewardEarned;
    Event<> OnClosed;
};

class IAdNetwork {
public:
    // Gets an ad, or else none and perhaps the reason.
    using LoadHandler = std::function<void(std::shared_ptr<IFullScreenAd>, const std::optional<AdError>&)>;

    virtual ~IAdNetwork() = default;

    virtual void Start() = 0;
    virtual std::shared_ptr<IBannerAd> CreateBanner(const BannerPlacement& placement) = 0;
    virtual void LoadFullScreen(FullScreenKind kind, const AdRequest& request, LoadHandler onAnswer) = 0;
};

} // namespace Platform
