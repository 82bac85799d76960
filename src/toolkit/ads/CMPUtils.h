// What the player's answer to the consent form allows. The answer lies in the shared preferences, in the advertising
// industry's common form: a text with one character for each purpose, '1' for yes. Purposes count from 1.
#pragma once

#include "platform/IConsentService.h"
#include "toolkit/Namespace.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace Kestrivo::Ads {

namespace CMPKeys {

inline constexpr std::string_view KEY_IABTCF_GPDR_APPLIES = "IABTCF_gdprApplies";
inline constexpr std::string_view KEY_IABTCF_PURPOSE_CONSENTS = kPurposeConsentsKey;
inline constexpr std::string_view KEY_IABTCF_PURPOSE_LEGITIMATE_INTERESTS = kPurposeLegitimateInterestsKey;

// Everything that a consent service may have stored.
inline constexpr auto kAll = std::to_array<std::string_view>({
    KEY_IABTCF_GPDR_APPLIES,
    "IABTCF_idfaFlowControl",
    "IABTCF_CmpSdkID",
    "IABTCF_CmpSdkVersion",
    "IABTCF_PolicyVersion",
    "IABTCF_PublisherCC",
    "IABTCF_PublisherConsent",
    "IABTCF_PublisherLegitimateInterests",
    KEY_IABTCF_PURPOSE_CONSENTS,
    KEY_IABTCF_PURPOSE_LEGITIMATE_INTERESTS,
    "IABTCF_PurposeOneTreatment",
    "IABTCF_SpecialFeaturesOptIns",
    "IABTCF_UseNonStandardStacks",
    "IABTCF_VendorConsents",
    "IABTCF_VendorLegitimateInterests",
    "IABTCF_TCString",
    "IABTCF_AddtlConsent",
    "IABTCF_UserConsentRecordId",
});

} // namespace CMPKeys

// Values by their key.
using CMPInfo = std::map<std::string, std::string, std::less<>>;

namespace CMPUtils {

bool HasAttribute(std::string_view input, int index);
bool HasConsentFor(std::span<const int> purposes, std::string_view consents);
bool HasConsentOrLegitimateInterestFor(std::span<const int> purposes, std::string_view consents,
                                       std::string_view interests);

bool CanShowAds(const CMPInfo& info);
bool CanShowPersonalizedAds(const CMPInfo& info);
bool IsGDPR(const CMPInfo& info);

} // namespace CMPUtils

} // namespace Kestrivo::Ads
