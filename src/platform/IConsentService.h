// The service that knows whether the player must be asked about personalised ads, and asks. It leaves the answer in
// the device's shared preferences, as one character for each purpose.
#pragma once

#include "engine/base/Enum.h"
#include "platform/Namespace.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

KEEL_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);
// Whether the player must be offered a way to change the answer.
KEEL_ENUM(PrivacyOptionsStatus, Unknown, NotRequired, Required);

inline constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";
inline constexpr std::string_view kPurposeLegitimateInterestsKey = "IABTCF_PurposeLegitimateInterests";

class IConsentService {
public:
    // Called once, on the main thread, with nothing when all went well.
    using Completion = std::function<void(const std::optional<std::string>& error)>;

    virtual ~IConsentService() = default;

    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsStatus PrivacyOptions() const = 0;

    // Finds out both statuses, for a player who is of age.
    virtual void Refresh(Completion done) = 0;
    virtual void PrepareForm(Completion done) = 0;
    // Done when the player has answered.
    virtual void ShowForm(Completion done) = 0;
    // Forgets that the player was ever asked.
    virtual void Reset() = 0;
};

class ISharedPreferences {
public:
    // On Android, the class that reads them and its three static methods.
    static constexpr char ANDROID_ADSMANAGER_PLUGIN[] = "com.zelmorant.adsmanager.Utils";
    static constexpr char ANDROID_ADSMANAGER_GET_KEY_STRING[] = "getSharedPrefString";
    static constexpr char ANDROID_ADSMANAGER_GET_KEY_INT[] = "getSharedPrefInt";
    static constexpr char ANDROID_ADSMANAGER_DEL_KEY[] = "deleteSharedPrefString";

    virtual ~ISharedPreferences() = default;

    // An absent key reads as the empty text, or as 0.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;
};

} // namespace Platform
