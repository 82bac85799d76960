// The full-screen ad at a cold start, or on the return to the game after a while. It has no floors, and it expires
// four hours after its load.
#pragma once

#include "engine/routines/Routine.h"
#include "toolkit/ads/FullScreenAdvert.h"

namespace Kestrivo::Ads {

class AppOpenAdvert final : public FullScreenAdvert<AppOpenAdState> {
public:
    static constexpr std::chrono::hours TIMEOUT{4};

    AppOpenAdvert();

    static AppOpenAdvert& Current();
    static AppOpenAdState State() { return Current().GetState(); }
    static void Show() { Current().ShowAd(); }

    int Floor() const { return KvpValue(); }
    DateTime ExpireTime() const { return m_ExpireTime; }
    bool HasExpired() const { return Now() >= m_ExpireTime; }
    void ShowAd() override;

    // For trying out the listeners by hand: reports a made-up payment after a second.
    Routine TestOnPaid() const;

private:
    void OnLoaded() override;
    void OnShowing() override;

    DateTime m_ExpireTime;
};

} // namespace Kestrivo::Ads
