// The strip at the edge of the screen. Each request makes a new view, and the old one stays on screen until the new
// one has loaded. The network refreshes a view that is on screen by itself.
#pragma once

#include "toolkit/ads/AdStates.h"
#include "toolkit/ads/Advert.h"

#include <memory>
#include <optional>
#include <vector>

namespace Kestrivo::Ads {

inline constexpr Vec2 kRegularBannerSize{320, 50};

class Banner : public StatefulAdvert<BannerState> {
public:
    Banner()
        : StatefulAdvert(AdFormat::BANNER)
    {
    }

    static Banner& Current();

    void Request(const BannerRequestInfo& requestInfo, std::string_view key, int value);
    void Hide();
    void OnClosed() { SetState(BannerState::None); }

    // When the view on screen first loaded. The distant past while a request is pending.
    DateTime LastLoadTime() const { return m_LastLoadTime; }

    // A failed refresh leaves the state alone. The update loop sees this and calls OnFailedToLoad.
    bool AutoRefreshFailed() const { return m_AutoRefreshFailed; }
    void OnFailedToLoad() { SetState(BannerState::RequestFailed); }

    // In pixels; zero while hidden.
    Vec2 Size() const { return m_Size; }
    BannerSizeChangeEvent OnBannerSizeChange;

private:
    struct View {
        std::shared_ptr<IBannerAd> Ad;
        std::vector<Subscription> Listeners;
    };

    View Listen(std::shared_ptr<IBannerAd> ad);
    void OnLoaded(const IBannerAd& ad);
    void OnLoadFailed(const IBannerAd& ad, const std::optional<AdError>& error);
    void OnAdPaid(const IBannerAd& ad, const AdPayment& payment);
    void SetSize(Vec2 size);

    View m_ActiveBanner;
    View m_RequestedBanner;
    DateTime m_LastLoadTime;
    Vec2 m_Size;
    bool m_AutoRefreshFailed = false;
};

} // namespace Kestrivo::Ads
