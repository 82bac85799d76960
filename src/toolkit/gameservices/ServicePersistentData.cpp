/*
 * Keeps a token and its expiry for each kind, and blanks those that are unusable or no longer
 * wanted. Readers go through a lookup that tolerates a missing kind. SetToken and Initialise
 * change memory only, so their effect lasts once something saves.
 */
#include "toolkit/gameservices/ServicePersistentData.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Kestrivo::GameServices {
namespace {

// NONE is left out because its value is 0, so HasToken finds it in any set.
constexpr std::array kTokenKinds{TokenType::DEVICE, TokenType::SESSION, TokenType::USER, TokenType::REFRESH};

} // namespace

bool FitsInHeader(std::string_view token)
{
    // Trim serves the blank test alone; the control test reads the raw token, so "abc\n" is
    // refused. The unsigned char matters, as iscntrl is undefined for most negative values.
    return !Trim(token).empty() && std::ranges::none_of(token, [](unsigned char byte) { return std::iscntrl(byte); });
}

void TokenData::SetTokenData(std::string token, std::int64_t expireDate)
{
    m_Token = std::move(token);
    m_ExpireDate = expireDate;
}

bool TokenData::HasExpired() const
{
    return m_ExpireDate > 0 && Engine::Current().GetClock().UtcNow().Ticks() > m_ExpireDate;
}

ServicePersistentData::ServicePersistentData()
{
    m_Tokens.Add(TokenType::NONE, {});
    for (const TokenType kind : kTokenKinds)
        m_Tokens.Add(kind, {});
}

void ServicePersistentData::Initialise()
{
    if (m_Key && !m_Key->IsComplete())
        m_Key.reset();
    for (const TokenType kind : kTokenKinds) {
        if (const std::string token = GetToken(kind); !token.empty() && !FitsInHeader(token))
            SetToken(kind, "", TokenData::kNeverExpires);
    }
}

std::string ServicePersistentData::GetToken(TokenType tokenType) const
{
    const TokenData* data = GetTokenData(tokenType);
    return data ? data->Token() : "";
}

bool ServicePersistentData::HasExpired(TokenType tokenType) const
{
    const TokenData* data = GetTokenData(tokenType);
    return !data || data->HasExpired();
}

void ServicePersistentData::SetToken(TokenType tokenType, std::string token, std::int64_t expireDate)
{
    m_Tokens[tokenType].SetTokenData(std::move(token), expireDate);
}

void ServicePersistentData::SetPushToken(std::string token)
{
    m_PushToken = std::move(token);
    Save();
}

void ServicePersistentData::ClearTokens(TokenType tokens)
{
    // For SESSION | USER, which is 6, DEVICE stays because 6 | 1 is 7. A cleared kind is empty yet
    // not expired, so the expiry alone cannot show that a token is missing.
    for (const TokenType kind : kTokenKinds)
        if (HasToken(tokens, kind))
            SetToken(kind, "", TokenData::kNeverExpires);
    Save();
}

} // namespace Kestrivo::GameServices
