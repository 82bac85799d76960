// The managers of the two bidding partners. Each starts its partner once, and adds the partner's extra to every banner
// and interstitial request for as long as it is enabled. Their templates hold the ids.
#pragma once

#include "platform/IAdNetwork.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <string>

namespace Kestrivo::Ads {

template <class Manager>
class BiddingManager : public SceneSingleton<Manager> {
public:
    // Remote configuration calls this again to switch the extras off or on.
    void Initialize(bool isEnabled);
    bool IsReady() const { return m_IsInitialized && m_IsEnabled; }

protected:
    // False when the ids are missing.
    virtual bool StartPartner() = 0;
    virtual void AddBannerExtra(AdRequest& request) const = 0;
    virtual void AddInterstitialExtra(AdRequest& request) const = 0;

    bool m_IsInitialized = false;

private:
    using SceneSingleton<Manager>::Initialize;

    bool m_IsEnabled = false;
};

// Attributes: app-id, banner-slot, premium-banner-slot and interstitial-slot, and the same four after "ios-".
class AmazonManager : public BiddingManager<AmazonManager> {
public:
    static constexpr TemplateAttribute Template{"ads/AmazonManager"};

    static const std::string& AmazonAppID() { return Instance().m_Android.AppID; }
    static const std::string& AmazonBannerPremiumSlotId() { return Instance().GetBannerID(true); }
    static const std::string& AmazonBannerSlotId() { return Instance().GetBannerID(false); }
    static const std::string& AmazonInterstitialSlotId() { return Instance().m_Android.InterstitialID; }

    bool IsBannerReady() const { return IsReady() && !m_Android.BannerID.empty(); }
    bool IsIntReady() const { return IsReady() && !m_Android.InterstitialID.empty(); }
    const std::string& GetBannerID(bool isPremium) const
    {
        return isPremium ? m_Android.BannerPremiumID : m_Android.BannerID;
    }

private:
    struct Ids {
        std::string AppID;
        std::string BannerPremiumID;
        std::string BannerID;
        std::string InterstitialID;
    };

    void Configure(const Element& element) override;
    void OnPause(bool paused) override;

    bool StartPartner() override;
    void AddBannerExtra(AdRequest& request) const override;
    void AddInterstitialExtra(AdRequest& request) const override;

    Ids m_Android;
    Ids m_Ios;
};

// Attributes: store-url and ios-store-url.
class PubMaticManager : public BiddingManager<PubMaticManager> {
public:
    static constexpr TemplateAttribute Template{"ads/PubMaticManager"};

    static const std::string& StoreUrl() { return Instance().m_AndroidStoreUrl; }

private:
    void Configure(const Element& element) override;

    bool StartPartner() override;
    void AddBannerExtra(AdRequest& request) const override;
    void AddInterstitialExtra(AdRequest& request) const override;

    std::string m_AndroidStoreUrl;
    std::string m_IosStoreUrl;
};

extern template class BiddingManager<AmazonManager>;
extern template class BiddingManager<PubMaticManager>;

} // namespace Kestrivo::Ads
