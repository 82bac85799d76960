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

// Attributes: app-id, banner-slot, premium-banner-slot and interstitial-slot.
class AmazonManager : public BiddingManager<AmazonManager> {
public:
    static constexpr TemplateAttribute Template{"ads/AmazonManager"};

    bool IsBannerReady() const { return IsReady() && !m_BannerID.empty(); }
    bool IsIntReady() const { return IsReady() && !m_InterstitialID.empty(); }
    const std::string& GetBannerID(bool isPremium) const { return isPremium ? m_BannerPremiumID : m_BannerID; }

private:
    void Configure(const Element& element) override;
    void OnPause(bool paused) override;

    bool StartPartner() override;
    void AddBannerExtra(AdRequest& request) const override;
    void AddInterstitialExtra(AdRequest& request) const override;

    std::string m_AppID;
    std::string m_BannerPremiumID;
    std::string m_BannerID;
    std::string m_InterstitialID;
};

// Attribute: store-url.
class PubMaticManager : public BiddingManager<PubMaticManager> {
public:
    static constexpr TemplateAttribute Template{"ads/PubMaticManager"};

private:
    void Configure(const Element& element) override;

    bool StartPartner() override;
    void AddBannerExtra(AdRequest& request) const override;
    void AddInterstitialExtra(AdRequest& request) const override;

    std::string m_StoreUrl;
};

extern template class BiddingManager<AmazonManager>;
extern template class BiddingManager<PubMaticManager>;

} // namespace Kestrivo::Ads
