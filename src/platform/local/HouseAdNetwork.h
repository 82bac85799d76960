// The ads network of a desktop. It fills the formats it is told to with house cards, which earn nothing and so report
// no payment, and answers "no fill" for the rest.
#pragma once

#include "platform/IAdNetwork.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class HouseAdNetwork final : public IAdNetwork {
public:
    // Any of "banner", "interstitial", "rewarded" and "app_open".
    explicit HouseAdNetwork(std::vector<std::string> filledFormats)
        : m_FilledFormats(std::move(filledFormats))
    {
    }

    void Start() override {}
    std::shared_ptr<IBannerAd> CreateBanner(const BannerPlacement& placement) override;
    void LoadFullScreen(FullScreenKind kind, const AdRequest& request, LoadHandler onAnswer) override;

private:
    bool Fills(std::string_view format) const;

    std::vector<std::string> m_FilledFormats;
};

} // namespace Platform
