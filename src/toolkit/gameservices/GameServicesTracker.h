// The door to the backend client. Requests are queued and sent one at a time, with whatever tokens they need:
//
//     GameServicesTracker::GetService(std::make_shared<GetCountryService>(), [](const IServiceRequest& done) { ... });
#pragma once

#include "toolkit/gameservices/ServiceRequest.h"

#include <memory>
#include <string>

namespace Kestrivo::GameServices {

// Main thread only.
class GameServicesTracker {
public:
    static constexpr char FileName[] = "OfflineData";

    // Only the first call has an effect.
    static void Initialize(std::string locale, std::string deviceID, std::string appID, std::string appVersion,
                           std::string origin);
    // Before Initialize the request is dropped, and its callback never runs.
    static void GetService(std::shared_ptr<IServiceRequest> request, OnRequestComplete onComplete = {});
    // Before Initialize the latest token is held back.
    static void OnPushTokenChanged(const std::string& pushToken);
    // The request under way is finished, and no other is begun.
    static void Stop();
};

} // namespace Kestrivo::GameServices
