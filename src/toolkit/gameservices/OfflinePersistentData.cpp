/*
 * Turns failed requests into text entries and back into objects. AddRequest writes the class name
 * and the data; GetRequest looks that name up among the makers registered on the engine, makes a
 * request and fills it with the data. The front entry stays until RemoveRequest, so a request
 * under way is still in the list.
 */
#include "toolkit/gameservices/OfflinePersistentData.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <map>

namespace Kestrivo::GameServices {
namespace {

constexpr char kSeparator = ';';

struct KnownTypes {
    std::map<std::string, OfflinePersistentData::RequestMaker> ByName;
};

// As in "Kestrivo.GameServices.LogAdRequests".
std::string SavedName(const std::type_info& type)
{
    return Replace(FullTypeName(type), "::", ".");
}

std::shared_ptr<IServiceRequest> Rebuild(const std::string& entry)
{
    const auto [typeName, data] = SplitOnce(entry, kSeparator);
    const auto make = OfflinePersistentData::GetType(std::string(typeName));
    // Equal sizes mean that no separator was found, so an entry of only a name is refused even
    // when its kind is registered.
    if (!make || typeName.size() == entry.size())
        return nullptr;

    std::shared_ptr<IServiceRequest> request = make();
    if (auto* service = dynamic_cast<IOfflineService*>(request.get()))
        service->SetData(std::string(data));
    return request->ServiceState == ServiceState::Waiting ? request : nullptr;
}

} // namespace

void OfflinePersistentData::RegisterType(const std::type_info& type, RequestMaker maker)
{
    Engine::Current().Slot<KnownTypes>().ByName[SavedName(type)] = std::move(maker);
}

OfflinePersistentData::RequestMaker OfflinePersistentData::GetType(const std::string& typeName)
{
    const auto& types = Engine::Current().Slot<KnownTypes>().ByName;
    const auto type = types.find(typeName);
    return type != types.end() ? type->second : nullptr;
}

std::shared_ptr<IServiceRequest> OfflinePersistentData::GetRequest()
{
    // The pop in the loop header runs after a null result and after a caught exception alike, so
    // one bad entry cannot block those behind it. A return skips the pop, which keeps the good
    // entry at the front.
    for (; HasRequests(); m_Requests.pop_front()) {
        try {
            if (std::shared_ptr<IServiceRequest> request = Rebuild(m_Requests.front()))
                return request;
        } catch (const std::exception& error) {
            AnalyticsManager::LogException(error);
            Log::Error("[GameServices] Offline Exception: " + Describe(error));
        }
    }
    return nullptr;
}

void OfflinePersistentData::AddRequest(const IOfflineService& service)
{
    m_Requests.push_back(SavedName(typeid(service)) + kSeparator + service.GetData());
    Save();
}

void OfflinePersistentData::RemoveRequest()
{
    if (!HasRequests())
        return;
    m_Requests.pop_front();
    Save();
}

} // namespace Kestrivo::GameServices
