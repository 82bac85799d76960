// The backend client's queue. It takes one request at a time, sees that the tokens it needs are fresh, sends it,
// classifies the answer and calls back. GameServicesTracker owns it.
#pragma once

#include "engine/routines/RoutineOwner.h"
#include "toolkit/gameservices/OfflinePersistentData.h"
#include "toolkit/gameservices/ServicePersistentData.h"
#include "toolkit/gameservices/ServiceRequest.h"

#include <memory>
#include <queue>
#include <string>
#include <string_view>

namespace Kestrivo::GameServices {

struct ClientIdentity {
    std::string Locale;
    std::string DeviceID;
    std::string AppID;
    std::string AppVersion;
    std::string Origin;
};

class NetworkManager {
public:
    static constexpr char HEADER_TOKEN[] = "X-AUTH-TOKEN";
    static constexpr char USER_HEADER_TOKEN[] = "X-USER-AUTH-TOKEN";
    static constexpr char ORIGIN_HEADER[] = "ORIGIN";
    static constexpr char APP_HEADER[] = "X-APP-ID";
    static constexpr char VERSION_HEADER[] = "X-APP-VERSION";
    static constexpr char AUTH[] = "ZM_V1 ";
    static constexpr char FileName[] = "ServiceData";

    // A 401 costs no attempt, so it has a bound of its own.
    static constexpr int kMostPassesAfterUnauthorized = 3;

    // The HMAC-SHA1 as hexadecimal digits, and those digits in Base64.
    static std::string ComputeHmac(std::string_view message, std::string_view secretKey);

    NetworkManager(ClientIdentity identity, const std::string& pushToken, OfflinePersistentData& offlineData);

    void Dispatch(std::shared_ptr<IServiceRequest> request, OnRequestComplete onComplete = {});
    void OnPushTokenChanged(const std::string& pushToken);
    void Stop() { m_Active = false; }

    std::string DeviceToken() const { return m_ServiceData.GetToken(TokenType::DEVICE); }
    std::string SessionToken() const { return m_ServiceData.GetToken(TokenType::SESSION); }

private:
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kUnauthorized = 401;
    static constexpr int kServerError = 500;

    struct DispatchRequest {
        OnRequestComplete OnComplete;
        std::shared_ptr<IServiceRequest> Request;
    };

    // How a step of the authorization chain went. Unauthorized means that the refused tokens are cleared.
    enum class StepResult { Done, Failed, Unauthorized };

    // NetworkManager.cpp
    Routine UpdateAsync();
    Routine ProcessRequestAsync(DispatchRequest dispatch);
    Task<ServiceRequestResultType> AttemptAsync(IServiceRequest& request);
    Task<int> SendAsync(IServiceRequest& request);
    void UpdateHeaders(IServiceRequest& request) const;
    Task<int> BeginDispatchAsync(IServiceRequest& request);
    std::shared_ptr<const HttpExchange> BeginExchange(const IServiceRequest& request) const;

    // NetworkManagerAuthorization.cpp
    Task<StepResult> AuthorizeAsync(TokenType tokens);
    bool NeedsRegistration() const;
    Task<StepResult> RegisterDeviceAsync();
    Task<StepResult> StartSessionAsync();
    Task<StepResult> StartUserLogin();
    Task<StepResult> RefreshAuth();
    StepResult OnStepRefused(int code, TokenType staleTokens);
    StepResult StoreLogin(const std::string& reply);

    ClientIdentity m_Identity;
    ServicePersistentData m_ServiceData;
    OfflinePersistentData& m_OfflineData;
    std::queue<DispatchRequest> m_DispatchQueue;
    bool m_Active = true;
    RoutineOwner m_Routines;
};

} // namespace Kestrivo::GameServices
