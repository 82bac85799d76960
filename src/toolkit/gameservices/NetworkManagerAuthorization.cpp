// The authorization chain: the device registers once, a session lasts some hours, and an anonymous user stands on the
// session. Each step sends its own request past the queue. A reply that lacks what the step came for fails the step.
#include "toolkit/gameservices/NetworkManager.h"

#include "engine/Engine.h"
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "platform/IDevice.h"
#include "toolkit/gameservices/Requests.h"

#include <algorithm>

namespace Kestrivo::GameServices {
namespace {

using namespace std::chrono_literals;
using enum TokenType;

// A token is renewed this long before the backend would refuse it.
constexpr std::chrono::seconds kSessionMargin = 30min;
constexpr std::chrono::seconds kLoginMargin = 1min;

struct SessionKey {
    static SessionKey CreateFromJSON(std::string_view text) { return FromJson<SessionKey>(text); }

    void Fields(auto& field)
    {
        field("SessionID", SessionID);
        field("ValidForSec", ValidForSec);
    }

    std::string SessionID;
    int ValidForSec = 0;
};

// The expiries come as dates and as seconds from now. Only the seconds are used: they hold whatever the clock says.
struct LoginResult {
    void Fields(auto& field)
    {
        field("nickname", nickname);
        field("token", token);
        field("expires_at", expires_at);
        field("expires_in", expires_in);
        field("refresh_token", refresh_token);
        field("refresh_token_expires_at", refresh_token_expires_at);
        field("refresh_token_expires_in", refresh_token_expires_in);
    }

    std::string nickname;
    std::string token;
    std::string expires_at;
    // A number in text form. StoreLogin parses it, and fails the step when it cannot.
    std::string expires_in;
    std::string refresh_token;
    std::string refresh_token_expires_at;
    std::string refresh_token_expires_in;
};

std::int64_t ExpiryAfter(int validSeconds, std::chrono::seconds margin, std::chrono::seconds atLeast)
{
    // A session of 7200 s less the margin of 1800 s counts for 5400 s. One of 900 s would come out
    // at -900 s, already over, and gets the floor of 1 s instead. Logins have a floor of 0 s.
    const std::chrono::seconds lifetime = std::max(std::chrono::seconds(validSeconds) - margin, atLeast);
    return (Engine::Current().GetClock().UtcNow() + lifetime).Ticks();
}

std::string SignedToken(const InstallationKey& key, const std::string& moreClaims = {})
{
    // For installation 7 and session 9 the signed text is "iid=7;sid=9". The token holds only the
    // AUTH prefix and the digest, not the claims themselves.
    return NetworkManager::AUTH + NetworkManager::ComputeHmac("iid=" + key.InstallationID + moreClaims, key.SecretKey);
}

const std::string& CurrentAppVersion()
{
    return Engine::Current().Service<IDevice>().App().Version;
}

} // namespace

std::string NetworkManager::ComputeHmac(std::string_view message, std::string_view secretKey)
{
    // HmacSha1 takes the key first, the other way round from this method. Its 20 bytes become 40
    // hexadecimal digits, and those become 56 characters of Base64.
    return EncodeBase64(EncodeHex(HmacSha1(secretKey, message)));
}

Task<NetworkManager::StepResult> NetworkManager::AuthorizeAsync(TokenType tokens)
{
    StepResult result = StepResult::Done;
    if (tokens == NONE)
        co_return result;

    // The order matters: a session is signed with the key that registration stores, and the user
    // login comes after the session. A step that is not Done ends the chain, and AttemptAsync
    // decides whether to start over.
    if (NeedsRegistration())
        result = co_await RegisterDeviceAsync();
    if (result != StepResult::Done)
        co_return result;

    // The comparisons lean on the order of the TokenType values. A request below SESSION does not
    // start a session for want of a token, but an expired session is renewed for any request that
    // gets here.
    if ((tokens >= SESSION && SessionToken().empty()) || m_ServiceData.HasExpired(SESSION))
        result = co_await StartSessionAsync();
    if (result != StepResult::Done || tokens < USER)
        co_return result;

    // An expired user is refreshed, not logged in anew. If the refresh meets a 401, RefreshAuth
    // clears the user token, so the next pass finds it empty and logs in.
    if (m_ServiceData.GetToken(USER).empty())
        result = co_await StartUserLogin();
    else if (m_ServiceData.HasExpired(USER))
        result = co_await RefreshAuth();
    co_return result;
}

bool NetworkManager::NeedsRegistration() const
{
    // The key is checked along with the token because StartSessionAsync signs with it. A change of
    // app version also registers the device again.
    return DeviceToken().empty() || !m_ServiceData.Key() || m_ServiceData.RegisteredAppVersion() != CurrentAppVersion();
}

Task<NetworkManager::StepResult> NetworkManager::RegisterDeviceAsync()
{
    RegisterDevice request(m_Identity.DeviceID, m_Identity.AppID, m_Identity.AppVersion, m_ServiceData.PushToken());
    // Even a 401 is a plain failure here: no tokens are cleared, and it counts against the
    // attempts, not the refusals.
    if (const int code = co_await SendAsync(request); code != kOk)
        co_return StepResult::Failed;
    const InstallationKey key = InstallationKey::CreateFromJSON(request.ResponseBody);
    if (!key.IsComplete())
        co_return StepResult::Failed;

    // NeedsRegistration looks at the token, the key and the version, so all three are stored
    // together. If one were left out, the next request could register the device again.
    m_ServiceData.SetToken(DEVICE, SignedToken(key), TokenData::kNeverExpires);
    m_ServiceData.SetKey(key);
    m_ServiceData.SetAppVersion(CurrentAppVersion());
    m_ServiceData.Save();
    co_return StepResult::Done;
}

Task<NetworkManager::StepResult> NetworkManager::StartSessionAsync()
{
    StartSession request(m_Identity.Locale, m_ServiceData.PushToken());
    // A 401 clears the device token too, which makes the next pass register before it tries
    // another session.
    if (const int code = co_await SendAsync(request); code != kOk)
        co_return OnStepRefused(code, DEVICE | SESSION | USER | REFRESH);
    const SessionKey session = SessionKey::CreateFromJSON(request.ResponseBody);
    if (session.SessionID.empty())
        co_return StepResult::Failed;

    m_ServiceData.SetToken(SESSION, SignedToken(m_ServiceData.Key().value(), ";sid=" + session.SessionID),
                           ExpiryAfter(session.ValidForSec, kSessionMargin, 1s));
    m_ServiceData.Save();
    co_return StepResult::Done;
}

Task<NetworkManager::StepResult> NetworkManager::StartUserLogin()
{
    LoginUser request;
    const int code = co_await SendAsync(request);
    // USER is not among the tokens to clear, as this step runs only when that one is empty.
    // Without the session token, the next pass starts a new session before it logs in.
    co_return code == kOk ? StoreLogin(request.ResponseBody) : OnStepRefused(code, SESSION | REFRESH);
}

Task<NetworkManager::StepResult> NetworkManager::RefreshAuth()
{
    RefreshAuthentication request(m_ServiceData.GetToken(REFRESH));
    const int code = co_await SendAsync(request);
    // After any code other than a 401 the tokens are kept, so the next pass can try the same
    // refresh again.
    co_return code == kOk ? StoreLogin(request.ResponseBody) : OnStepRefused(code, SESSION | USER | REFRESH);
}

NetworkManager::StepResult NetworkManager::OnStepRefused(int code, TokenType staleTokens)
{
    // AttemptAsync counts the two results apart: a 500 uses up an attempt, a 401 one of the passes
    // allowed after a refusal.
    if (code != kUnauthorized)
        return StepResult::Failed;
    m_ServiceData.ClearTokens(staleTokens);
    return StepResult::Unauthorized;
}

NetworkManager::StepResult NetworkManager::StoreLogin(const std::string& reply)
{
    const auto login = FromJson<LoginResult>(reply);
    const std::optional<int> userSeconds = ParseInt(login.expires_in);
    const std::optional<int> refreshSeconds = ParseInt(login.refresh_token_expires_in);
    // Everything is checked before anything is stored, so a bad reply leaves the earlier tokens as
    // they were. The user token has to fit in a header because UpdateHeaders sends it in one.
    if (!userSeconds || !refreshSeconds || !FitsInHeader(login.token))
        return StepResult::Failed;

    // With an expires_in of "3600", the user token counts as valid for 3540 s.
    m_ServiceData.SetToken(USER, login.token, ExpiryAfter(*userSeconds, kLoginMargin, 0s));
    m_ServiceData.SetToken(REFRESH, login.refresh_token, ExpiryAfter(*refreshSeconds, kLoginMargin, 0s));
    m_ServiceData.Save();
    return StepResult::Done;
}

} // namespace Kestrivo::GameServices
