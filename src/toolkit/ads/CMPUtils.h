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

// The constant's name says GPDR, but the stored key is spelled gdprApplies. IsGDPR compares its
// value with "1".
inline constexpr std::string_view KEY_IABTCF_GPDR_APPLIES = "IABTCF_gdprApplies";
// ConsentFlow::ResetConsentInformation deletes the keys listed in kAll, so a key added here must
// be added there too, or its value outlives a reset.
inline constexpr std::string_view KEY_IABTCF_IDFA_FLOW_CONTROL = "IABTCF_idfaFlowControl";
inline constexpr std::string_view KEY_IABTCF_CMP_SDK_ID = "IABTCF_CmpSdkID";
inline constexpr std::string_view KEY_IABTCF_CMP_SDK_VERSION = "IABTCF_CmpSdkVersion";
inline constexpr std::string_view KEY_IABTCF_POLICY_VERSION = "IABTCF_PolicyVersion";
inline constexpr std::string_view KEY_IABTCF_PUBLISHER_CC = "IABTCF_PublisherCC";
inline constexpr std::string_view KEY_IABTCF_PUBLISHER_CONSENT = "IABTCF_PublisherConsent";
inline constexpr std::string_view KEY_IABTCF_PUBLISHER_LEGITIMATE_INTERESTS = "IABTCF_PublisherLegitimateInterests";
// This key and the next come from shared constants. ConsentFlow::CollectCMPInfo files the values
// under those same constants, so the lookups in CMPUtils find them.
inline constexpr std::string_view KEY_IABTCF_PURPOSE_CONSENTS = kPurposeConsentsKey;
inline constexpr std::string_view KEY_IABTCF_PURPOSE_LEGITIMATE_INTERESTS = kPurposeLegitimateInterestsKey;
inline constexpr std::string_view KEY_IABTCF_PURPOSE_ONE_TREATMENT = "IABTCF_PurposeOneTreatment";
inline constexpr std::string_view KEY_IABTCF_SPECIAL_FEATURES_OPT_INS = "IABTCF_SpecialFeaturesOptIns";
inline constexpr std::string_view KEY_IABTCF_USE_NON_STANDARD_STACKS = "IABTCF_UseNonStandardStacks";
inline constexpr std::string_view KEY_IABTCF_VENDOR_CONSENTS = "IABTCF_VendorConsents";
inline constexpr std::string_view KEY_IABTCF_VENDOR_LEGITIMATE_INTERESTS = "IABTCF_VendorLegitimateInterests";
inline constexpr std::string_view KEY_IABTCF_TC_STRING = "IABTCF_TCString";
inline constexpr std::string_view KEY_IABTCF_ADDTL_CONSENT = "IABTCF_AddtlConsent";
inline constexpr std::string_view KEY_IABTCF_USER_CONSENT_RECORD_ID = "IABTCF_UserConsentRecordId";

// Everything that a consent service may have stored.
inline constexpr std::array kAll{
    KEY_IABTCF_GPDR_APPLIES,
    KEY_IABTCF_IDFA_FLOW_CONTROL,
    KEY_IABTCF_CMP_SDK_ID,
    KEY_IABTCF_CMP_SDK_VERSION,
    KEY_IABTCF_POLICY_VERSION,
    KEY_IABTCF_PUBLISHER_CC,
    KEY_IABTCF_PUBLISHER_CONSENT,
    KEY_IABTCF_PUBLISHER_LEGITIMATE_INTERESTS,
    KEY_IABTCF_PURPOSE_CONSENTS,
    KEY_IABTCF_PURPOSE_LEGITIMATE_INTERESTS,
    KEY_IABTCF_PURPOSE_ONE_TREATMENT,
    KEY_IABTCF_SPECIAL_FEATURES_OPT_INS,
    KEY_IABTCF_USE_NON_STANDARD_STACKS,
    KEY_IABTCF_VENDOR_CONSENTS,
    KEY_IABTCF_VENDOR_LEGITIMATE_INTERESTS,
    KEY_IABTCF_TC_STRING,
    KEY_IABTCF_ADDTL_CONSENT,
    KEY_IABTCF_USER_CONSENT_RECORD_ID,
};

} // namespace CMPKeys

// Values by their key.
using CMPInfo = std::map<std::string, std::string, std::less<>>;

namespace CMPUtils {

// True only for a '1' at the given place, counted from 1. An index below 1 or past the end gives
// false.
bool HasAttribute(std::string_view input, int index);
// Every listed purpose must have consent; one missing purpose is enough for false.
bool HasConsentFor(std::span<const int> purposes, std::string_view consents);
// Each purpose may be covered by either text, so some can rest on consent and others on interest.
bool HasConsentOrLegitimateInterestFor(std::span<const int> purposes, std::string_view consents,
                                       std::string_view interests);

// Needs consent for purpose 1, and consent or interest for 2, 7, 9 and 10.
bool CanShowAds(const CMPInfo& info);
// Asks for consent to purposes 3 and 4 on top of what CanShowAds needs, so whenever this is true,
// CanShowAds is true as well.
bool CanShowPersonalizedAds(const CMPInfo& info);
// A missing value gives false, the same as a stored "0".
bool IsGDPR(const CMPInfo& info);

} // namespace CMPUtils

} // namespace Kestrivo::Ads
