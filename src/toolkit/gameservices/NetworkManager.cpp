/*
 * A single routine takes requests off the queue one by one. ProcessRequestAsync settles the result
 * of each and calls back, AttemptAsync authorizes, sends and sorts the status code, and SendAsync
 * fills in the headers and waits for the exchange. The authorization steps call SendAsync
 * themselves: if they were queued, they would wait behind the very request that waits for them.
 * The tokens in m_ServiceData link the two halves, since a 401 clears them and the next pass
 * through AuthorizeAsync obtains new ones.
 */
#include "toolkit/gameservices/NetworkManager.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/BackendSettings.h"
#include "platform/IAppServices.h"
#include "toolkit/analytics/LoadOrRecreate.h"
#include "toolkit/gameservices/Requests.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Kestrivo::GameServices {
namespace {

constexpr double kSecondsBetweenRequests = 0.25;
// A lower bound on what a request asks for: 1 s becomes 3 s, and 10 s stays 10 s.
constexpr std::chrono::milliseconds kShortestTimeout{3000};
// Stored as the request's ResponseCode, so that its sender can tell silence from a real 400.
// AttemptAsync sees kBadRequest instead.
constexpr int kNoAnswer = -1;

// An exclusive or, not a power: 2.5 s, 2 s, 3.5 s, 3 s, 0.5 s.
Seconds WaitAfter(int attempts)
{
    // The waits listed are for 0 to 4 attempts. For 2, for example, 2 ^ 5 is 7, which gives 3.5 s.
    return Seconds((attempts ^ 5) * 0.5);
}

void ReportUpdateException(const std::exception& error)
{
    AnalyticsManager::LogException(error);
    Log::Error("[GameServices] Update Exception: " + Describe(error));
}

// The headers that have both a name and a value. Each of the others is reported.
HttpHeaders CompleteHeaders(const IServiceRequest& request)
{
    const auto report = [](const std::string& message) {
        // The exception is recorded, not thrown: the request still goes out, without the header in
        // question.
        Engine::Current().Service<IAppServices>().RecordException(std::runtime_error(message));
    };
    HttpHeaders complete;
    // UpdateHeaders must have run before this, as value() throws when the headers were never set.
    for (const auto& [name, value] : request.Headers.value()) {
        if (name.empty())
            report(fmt::format("[NetworkManager] Missing Header Key in request: {}", request.URL()));
        else if (Trim(value).empty())
            report(
                fmt::format("[NetworkManager] Missing Header Value in request for key [{}]: {}", name, request.URL()));
        else
            complete.emplace_back(name, value);
    }
    return complete;
}

} // namespace

NetworkManager::NetworkManager(ClientIdentity identity, const std::string& pushToken,
                               OfflinePersistentData& offlineData)
    : m_Identity(std::move(identity))
    , m_ServiceData(LoadOrRecreate<ServicePersistentData>(FileName, "[GameServices] Failed to load ServiceData: {0}"))
    , m_OfflineData(offlineData)
{
    m_ServiceData.Initialise();
    m_Routines.StartRoutine(UpdateAsync());
    OnPushTokenChanged(pushToken);
}

void NetworkManager::Dispatch(std::shared_ptr<IServiceRequest> request, OnRequestComplete onComplete)
{
    m_DispatchQueue.push({std::move(onComplete), std::move(request)});
    // The queue is looked at soon after any work, and this may be the only work for a while.
    Engine::Current().NoteActivity();
}

void NetworkManager::OnPushTokenChanged(const std::string& pushToken)
{
    if (pushToken.empty())
        return;
    // Stored before the request is queued, so that a registration or session started in the
    // meantime already carries the new token.
    m_ServiceData.SetPushToken(pushToken);
    Dispatch(std::make_shared<SetPushToken>(pushToken));
}

Routine NetworkManager::UpdateAsync()
{
    while (m_Active) {
        if (!m_DispatchQueue.empty()) {
            // The entry is moved into the routine's own parameter and popped before the wait. The
            // routine thus keeps the request alive, and an entry whose processing throws is not
            // taken up again.
            Routine processing = ProcessRequestAsync(std::move(m_DispatchQueue.front()));
            m_DispatchQueue.pop();
            try {
                // ProcessRequestAsync handles the errors of the request itself, but runs the
                // callback outside its own try. Without this catch, an exception from a callback
                // would end the loop, and nothing queued after it would be sent.
                co_await processing;
            } catch (const std::exception& error) {
                ReportUpdateException(error);
            }
        }
        co_await Sometime(kSecondsBetweenRequests);
    }
}

// A request completes whatever goes wrong on its way: its sender, or the offline replay, is waiting for it.
Routine NetworkManager::ProcessRequestAsync(DispatchRequest dispatch)
{
    IServiceRequest& request = *dispatch.Request;
    request.ServiceState = ServiceState::Processing;
    try {
        request.ResultType = co_await AttemptAsync(request);
        const auto* offline = dynamic_cast<const IOfflineService*>(&request);
        if (request.ResultType == ServiceRequestResultType::Failed && offline && offline->IsNew())
            m_OfflineData.AddRequest(*offline);
    } catch (const std::exception& error) {
        request.ResultType = ServiceRequestResultType::Invalid;
        ReportUpdateException(error);
    }
    // State and result are both set before the callback reads them. The reference it is given
    // holds for the length of the call, because dispatch still owns the request.
    request.ServiceState = ServiceState::Complete;
    if (dispatch.OnComplete)
        dispatch.OnComplete(request);
}

// The retries are for the authorization. The request itself goes out again only after a 401.
Task<ServiceRequestResultType> NetworkManager::AttemptAsync(IServiceRequest& request)
{
    // Two counts bound the loop: attempts for authorization steps that failed, refusals for 401s.
    // With two retries allowed, the third failed step ends it. Refusals end it at the fourth, as
    // three further passes are allowed after the first.
    int attempts = 0;
    int refusals = 0;
    while (attempts <= request.MaximumTimeoutRetries() && refusals <= kMostPassesAfterUnauthorized) {
        const StepResult authorization = co_await AuthorizeAsync(request.TokenType());
        if (authorization != StepResult::Done) {
            ++(authorization == StepResult::Failed ? attempts : refusals);
            continue;
        }

        const int code = co_await SendAsync(request);
        if (code == kOk)
            co_return ServiceRequestResultType::Success;
        if (code >= kServerError)
            co_return ServiceRequestResultType::Invalid;
        if (code != kUnauthorized) {
            // No retry follows this wait. It holds back the completion, and with it the next
            // request in the queue, by 2 s if no attempt has failed.
            co_await WaitAfter(attempts + 1);
            // Of the codes that get this far, 404 gives Invalid and 304 gives Failed. Only Failed
            // lets ProcessRequestAsync keep a request for the offline replay.
            co_return code >= kBadRequest ? ServiceRequestResultType::Invalid : ServiceRequestResultType::Failed;
        }
        // The device token stays, so a request that needs a session starts again from there.
        // Should the backend refuse the device token too, StartSessionAsync meets a 401 of its own
        // and clears it.
        m_ServiceData.ClearTokens(TokenType::SESSION | TokenType::USER | TokenType::REFRESH);
        ++refusals;
        co_await WaitAfter(attempts);
    }
    co_return ServiceRequestResultType::Invalid;
}

Task<int> NetworkManager::SendAsync(IServiceRequest& request)
{
    UpdateHeaders(request);
    // This is not a coroutine: the headers are set during the call, and the task it returns refers
    // to the caller's request, which must outlive it.
    return BeginDispatchAsync(request);
}

void NetworkManager::UpdateHeaders(IServiceRequest& request) const
{
    // The fixed headers are set once, and a set that the request brought along is kept. The token
    // headers below are set at each send, as the tokens may have changed since the last one.
    if (!request.Headers) {
        request.Headers = {{"Content-Type", "application/json"},
                           {APP_HEADER, m_Identity.AppID},
                           {VERSION_HEADER, m_Identity.AppVersion}};
    }
    const TokenType tokens = request.TokenType();
    // Without tokens, the origin and the custom headers are left out as well.
    if (tokens == TokenType::NONE)
        return;

    // Device and session tokens share one header, so the device token wins when both are asked
    // for. The user token has a header of its own and can go with either.
    if (HasToken(tokens, TokenType::DEVICE))
        request.SetHeader(HEADER_TOKEN, DeviceToken());
    else if (HasToken(tokens, TokenType::SESSION))
        request.SetHeader(HEADER_TOKEN, SessionToken());
    if (HasToken(tokens, TokenType::USER))
        request.SetHeader(USER_HEADER_TOKEN, m_ServiceData.GetToken(TokenType::USER));
    request.SetHeader(ORIGIN_HEADER, m_Identity.Origin);
    request.AddCustomHeaders();
}

// Gives the answer's status. No answer counts as a bad request.
Task<int> NetworkManager::BeginDispatchAsync(IServiceRequest& request)
{
    const std::shared_ptr<const HttpExchange> exchange = BeginExchange(request);
    if (exchange)
        co_await Until([&exchange] { return exchange->Ended; });

    const bool answered = exchange && exchange->Response;
    HttpResponse response = answered ? *exchange->Response : HttpResponse{.Status = kNoAnswer};
    request.ResponseCode = response.Status;
    request.ResponseBody = std::move(response.Body);
    request.ResponseHeaders = std::move(response.Headers);
    co_return answered ? response.Status : kBadRequest;
}

// Null when there is no backend, or the request cannot be sent.
std::shared_ptr<const HttpExchange> NetworkManager::BeginExchange(const IServiceRequest& request) const
{
    if (!BackendSettings::Current().HasHost())
        return nullptr;
    try {
        const bool isPost = request.HttpMethod() == HttpMethod::POST;
        return Engine::Current().Service<IHttpClient>().Send({
            .Verb = isPost ? HttpVerb::Post : HttpVerb::Get,
            .Url = request.BuildURL(m_Identity.AppID),
            .Headers = isPost ? CompleteHeaders(request) : request.Headers.value(),
            .SecretHeaders = {HEADER_TOKEN, USER_HEADER_TOKEN},
            .Body = request.GetJson(),
            .Timeout = std::max(request.Timeout(), kShortestTimeout),
        });
    } catch (const std::exception& error) {
        // Set before the exception is logged, so that the URL is in place when the report is made.
        AnalyticsManager::SetCustomKey("URL", request.URL());
        AnalyticsManager::LogException(error);
        return nullptr;
    }
}

} // namespace Kestrivo::GameServices
