// A request to the game's backend: what the client needs to know to send it, and where it leaves the answer.
// Requests.h lists the kinds, and GameServicesTracker sends them.
#pragma once

#include "platform/IHttpClient.h"
#include "toolkit/Namespace.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrivo::GameServices {

enum class TokenType { NONE = 0, DEVICE = 1, SESSION = 2, USER = 4, REFRESH = 8 };

constexpr TokenType operator|(TokenType a, TokenType b)
{
    return static_cast<TokenType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasToken(TokenType tokens, TokenType token)
{
    return (tokens | token) == tokens;
}

enum class HttpMethod { GET, POST };
enum class ServiceState { Waiting, Processing, Complete, Error };

enum class ServiceRequestResultType {
    Failed,  // an answer below 400 other than 200: worth another try later
    Success, // 200
    Invalid, // refused, unanswered, or never sent
};

class IServiceRequest {
public:
    virtual ~IServiceRequest() = default;

    virtual GameServices::TokenType TokenType() const = 0;
    virtual GameServices::HttpMethod HttpMethod() const = 0;
    // How often a failed step of the authorization is tried again.
    virtual int MaximumTimeoutRetries() const = 0;
    virtual std::chrono::milliseconds Timeout() const = 0;
    virtual std::string URL() const = 0;
    // The address that is actually sent.
    virtual std::string BuildURL(const std::string& appID) const = 0;
    // Empty when there is no body.
    virtual std::string GetJson() const = 0;
    virtual void AddCustomHeaders() = 0;

    // Sets or replaces one.
    void SetHeader(const std::string& name, std::string value);

    // While there are none, the client starts them with the common ones.
    std::optional<HttpHeaders> Headers;

    GameServices::ServiceState ServiceState = GameServices::ServiceState::Waiting;
    ServiceRequestResultType ResultType = ServiceRequestResultType::Failed;
    // -1 when no answer came.
    int ResponseCode = 0;
    std::string ResponseBody;
    HttpHeaders ResponseHeaders;
};

// Runs once, whatever became of the request. It may be empty.
using OnRequestComplete = std::function<void(const IServiceRequest&)>;

// What all requests of one kind have in common.
struct RequestKind {
    std::string Path;
    GameServices::HttpMethod Method = HttpMethod::POST;
    TokenType Tokens = TokenType::NONE;
    std::chrono::milliseconds Timeout{5000};
    int Retries = 0;
};

class BaseServiceRequest : public IServiceRequest, public std::enable_shared_from_this<BaseServiceRequest> {
public:
    // The 32 lower-case hexadecimal digits of the text's digest.
    static std::string CreateMD5(std::string_view text);

    // Sends this one request to that address, in the place of its path on the backend.
    void SetURL(std::string url) { m_URL = std::move(url); }

    // Queues this request, which must have been made by std::make_shared.
    void SendRequest(OnRequestComplete onComplete = {});

    GameServices::TokenType TokenType() const override { return m_Kind.Tokens; }
    GameServices::HttpMethod HttpMethod() const override { return m_Kind.Method; }
    int MaximumTimeoutRetries() const override { return m_Kind.Retries; }
    std::chrono::milliseconds Timeout() const override { return m_Kind.Timeout; }
    std::string URL() const override;
    std::string BuildURL(const std::string&) const override { return URL(); }
    std::string GetJson() const override { return m_DataJson; }
    void AddCustomHeaders() override {}

protected:
    explicit BaseServiceRequest(RequestKind kind, std::string dataJson = {});

    void SetJson(std::string dataJson) { m_DataJson = std::move(dataJson); }

private:
    RequestKind m_Kind;
    std::optional<std::string> m_URL;
    std::string m_DataJson;
};

// A request whose path holds "{0}" in the place of the app's id.
class BaseProjectDependentRequest : public BaseServiceRequest {
public:
    std::string BuildURL(const std::string& appID) const override;

protected:
    using BaseServiceRequest::BaseServiceRequest;
};

// A request that can be kept in the offline list when it ends Failed, and be sent again from there.
class IOfflineService {
public:
    virtual ~IOfflineService() = default;

    // Whether it is to be kept. False for one that came from the list.
    virtual bool IsNew() const = 0;
    virtual void SetData(std::string data) = 0;
    virtual std::string GetData() const = 0;
};

} // namespace Kestrivo::GameServices
