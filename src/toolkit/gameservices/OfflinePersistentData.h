// The saved list of requests that failed and wait to be sent again, oldest first.
// An entry is the full name of the request's class, a ";", and the request's own data.
#pragma once

#include "toolkit/essentials/PersistentData.h"
#include "toolkit/gameservices/ServiceRequest.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace Kestrivo::GameServices {

class OfflinePersistentData : public PersistentDataHelper<OfflinePersistentData> {
public:
    using RequestMaker = std::function<std::shared_ptr<IServiceRequest>()>;

    // Lets the entries of a kind be rebuilt. Call it before the client starts: other entries are dropped.
    template <std::derived_from<IServiceRequest> Request>
    static void RegisterType()
    {
        RegisterType(typeid(Request), [] { return std::make_shared<Request>(); });
    }
    // Empty when no kind has that name.
    static RequestMaker GetType(const std::string& typeName);

    bool HasRequests() const { return !m_Requests.empty(); }
    // The first entry that can be rebuilt, or null. It stays in the list, and the unusable ones before it go.
    std::shared_ptr<IServiceRequest> GetRequest();

    // These two save.
    void AddRequest(const IOfflineService& service);
    void RemoveRequest();

    void Fields(auto& field) { field("_Requests", m_Requests); }

private:
    static void RegisterType(const std::type_info& type, RequestMaker maker);

    std::deque<std::string> m_Requests;
};

} // namespace Kestrivo::GameServices
