/*
 * Decides from the stored consent texts which ads may be shown. Both ad checks go through Allows
 * and differ only in the purposes that need outright consent. A missing key reads as an empty
 * text, which grants nothing.
 */
#include "toolkit/ads/CMPUtils.h"

#include <algorithm>
#include <utility>

namespace Kestrivo::Ads::CMPUtils {
namespace {

constexpr int kConsentForAnyAds[] = {1};
constexpr int kConsentForPersonalizedAds[] = {1, 3, 4};
constexpr int kConsentOrInterest[] = {2, 7, 9, 10};

std::string_view ValueOf(const CMPInfo& info, std::string_view key)
{
    const auto found = info.find(key);
    return found == info.end() ? std::string_view() : found->second;
}

bool Allows(const CMPInfo& info, std::span<const int> needConsent)
{
    const std::string_view consents = ValueOf(info, CMPKeys::KEY_IABTCF_PURPOSE_CONSENTS);
    const std::string_view interests = ValueOf(info, CMPKeys::KEY_IABTCF_PURPOSE_LEGITIMATE_INTERESTS);
    // With consents "1011000000" and interests "0100001011", both checks pass, as 1, 3 and 4 have
    // consent and 2, 7, 9 and 10 have interest. With consents "1000000000", only CanShowAds does.
    // An empty interests text refuses both, whatever the consents say.
    return !interests.empty() && HasConsentFor(needConsent, consents)
           && HasConsentOrLegitimateInterestFor(kConsentOrInterest, consents, interests);
}

} // namespace

bool HasAttribute(std::string_view input, int index)
{
    // In "101", index 3 reads the third character and passes, while 0 and 4 are out of range and
    // give false.
    return index >= 1 && std::cmp_less_equal(index, input.size()) && input[index - 1] == '1';
}

bool HasConsentFor(std::span<const int> purposes, std::string_view consents)
{
    return std::ranges::all_of(purposes, [&](int purpose) { return HasAttribute(consents, purpose); });
}

bool HasConsentOrLegitimateInterestFor(std::span<const int> purposes, std::string_view consents,
                                       std::string_view interests)
{
    return std::ranges::all_of(
        purposes, [&](int purpose) { return HasAttribute(interests, purpose) || HasAttribute(consents, purpose); });
}

bool CanShowAds(const CMPInfo& info)
{
    return Allows(info, kConsentForAnyAds);
}

bool CanShowPersonalizedAds(const CMPInfo& info)
{
    return Allows(info, kConsentForPersonalizedAds);
}

bool IsGDPR(const CMPInfo& info)
{
    return ValueOf(info, CMPKeys::KEY_IABTCF_GPDR_APPLIES) == "1";
}

} // namespace Kestrivo::Ads::CMPUtils
