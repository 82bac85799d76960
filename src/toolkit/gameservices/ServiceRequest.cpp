/*
 * Gives requests their headers, their address and their way into the queue of GameServicesTracker.
 * URL prefers an address given to SetURL over the backend path. BuildURL starts from that result,
 * so it treats both alike.
 */
#include "toolkit/gameservices/ServiceRequest.h"

#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "platform/BackendSettings.h"
#include "toolkit/gameservices/GameServicesTracker.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrivo::GameServices {

void IServiceRequest::SetHeader(const std::string& name, std::string value)
{
    // Names are compared exactly, so two spellings that differ in case make two entries.
    HttpHeaders& headers = Headers ? *Headers : Headers.emplace();
    if (const auto header = std::ranges::find(headers, name, &HttpHeaders::value_type::first); header != headers.end())
        header->second = std::move(value);
    else
        headers.emplace_back(name, std::move(value));
}

BaseServiceRequest::BaseServiceRequest(RequestKind kind, std::string dataJson)
    : m_Kind(std::move(kind))
    , m_DataJson(std::move(dataJson))
{
}

std::string BaseServiceRequest::CreateMD5(std::string_view text)
{
    return EncodeHex(Md5(text));
}

void BaseServiceRequest::SendRequest(OnRequestComplete onComplete)
{
    GameServicesTracker::GetService(shared_from_this(), std::move(onComplete));
}

std::string BaseServiceRequest::URL() const
{
    return m_URL ? *m_URL : BackendSettings::Current().Url(m_Kind.Path);
}

// With the path /game/{0}/log/adrequests and the id Com.Abc, the result ends in
// /game/com.abc/log/adrequests. An address given to SetURL must hold the mark too, or this throws.
std::string BaseProjectDependentRequest::BuildURL(const std::string& appID) const
{
    if (!Contains(URL(), "{0}"))
        throw std::logic_error("ProjectDependentRequest URL must contain {0}: " + URL());
    return Replace(URL(), "{0}", ToLower(appID));
}

} // namespace Kestrivo::GameServices
