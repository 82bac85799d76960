// The saved record of who this installation is to the backend: its signing key, its tokens and its push token.
// None of its texts may reach a log or a crash report.
#pragma once

#include "toolkit/essentials/PersistentData.h"
#include "toolkit/essentials/UDictionary.h"
#include "toolkit/gameservices/ServiceRequest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrivo::GameServices {

// Any other token would stop every request before it was sent, so the backend could never refuse it.
bool FitsInHeader(std::string_view token);

// What the backend hands out at registration.
struct InstallationKey {
    static InstallationKey CreateFromJSON(std::string_view text) { return FromJson<InstallationKey>(text); }

    bool IsComplete() const { return !InstallationID.empty() && !SecretKey.empty(); }

    void Fields(auto& field)
    {
        field("InstallationID", InstallationID);
        field("SecretKey", SecretKey);
    }

    std::string InstallationID;
    std::string SecretKey;
};

class TokenData {
public:
    // So does any other expiry of 0 or less.
    static constexpr std::int64_t kNeverExpires = -1;

    const std::string& Token() const { return m_Token; }
    // The expiry is in UTC ticks.
    void SetTokenData(std::string token, std::int64_t expireDate);
    bool HasExpired() const;

    void Fields(auto& field)
    {
        field("_Token", m_Token);
        field("_ExpireDate", m_ExpireDate);
    }

private:
    std::string m_Token;
    std::int64_t m_ExpireDate = 0;
};

using ServiceTokenDictionary = UDictionary<TokenType, TokenData>;

class ServicePersistentData : public PersistentDataHelper<ServicePersistentData> {
public:
    ServicePersistentData();

    // Drops a key that is incomplete and tokens that cannot be sent, so that new ones are fetched.
    void Initialise();

    // A kind without an entry has the empty text, no data, and has expired.
    std::string GetToken(TokenType tokenType) const;
    const TokenData* GetTokenData(TokenType tokenType) const { return m_Tokens.Find(tokenType); }
    bool HasExpired(TokenType tokenType) const;

    const std::optional<InstallationKey>& Key() const { return m_Key; }
    const std::string& RegisteredAppVersion() const { return m_RegisteredAppVersion; }
    const std::string& PushToken() const { return m_PushToken; }

    void SetToken(TokenType tokenType, std::string token, std::int64_t expireDate);
    void SetKey(InstallationKey key) { m_Key = std::move(key); }
    void SetAppVersion(std::string version) { m_RegisteredAppVersion = std::move(version); }

    // Only these two save.
    void SetPushToken(std::string token);
    void ClearTokens(TokenType tokens);

    void Fields(auto& field)
    {
        field("_Tokens", m_Tokens);
        field("_Key", m_Key);
        field("_RegisteredAppVersion", m_RegisteredAppVersion);
        field("_PushToken", m_PushToken);
    }

private:
    ServiceTokenDictionary m_Tokens;
    std::optional<InstallationKey> m_Key;
    std::string m_RegisteredAppVersion;
    std::string m_PushToken;
};

} // namespace Kestrivo::GameServices
