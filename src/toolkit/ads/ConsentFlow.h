// Settles consent before any ad is requested, asks a player who refused again after a while, and shows the privacy
// options on demand. It reports every answer to analytics. The ads manager owns it and runs its routines.
#pragma once

#include "engine/routines/Routine.h"
#include "toolkit/ads/AdRecords.h"
#include "toolkit/ads/CMPUtils.h"

#include <optional>
#include <string>

namespace Kestrivo::Ads {

struct ConsentAnswer {
    std::optional<std::string> Error;
    bool Personalized = false;
};

class ConsentFlow {
public:
    static ConsentStatus Status();
    static PrivacyOptionsStatus PrivacyOptions();
    static ISharedPreferences& Preferences();
    static bool IsPersonalizedAdsEnabled() { return CMPUtils::CanShowPersonalizedAds(CollectCMPInfo()); }
    static void ResetConsentInformation();

    // Ends when ads may start, however many tries that takes. An interval of 0 or less never asks again.
    Routine GetConsent(int repromptMinutes);
    // The origin names, for analytics, the place that asked.
    Task<ConsentAnswer> ShowPrivacyOptionsForm(std::string origin);

private:
    static CMPInfo CollectCMPInfo();

    // Whether consent is settled.
    Task<bool> GatherConsent(int repromptMinutes);
    Routine OnConsentAlreadyObtained(int repromptMinutes);
    ConsentAnswer RecordAnswer(const std::string& origin, const std::optional<std::string>& error);
    CMPConsentData& ConsentData();

    std::optional<CMPConsentData> m_ConsentData;
};

} // namespace Kestrivo::Ads
