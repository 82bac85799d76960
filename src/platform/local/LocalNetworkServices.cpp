/*
 * Registers the desktop's HTTP client and reachability checker with the engine under their
 * interfaces.
 */
#include "platform/local/LocalNetworkServices.h"

#include "platform/BackendSettings.h"
#include "platform/local/CurlHttpClient.h"
#include "platform/local/HostReachability.h"
#include "platform/local/ServiceFiles.h"

namespace Platform {

void ProvideLocalNetworkServices(Engine& engine)
{
    const std::string& caFile = BackendSettings::Current().CaFile;
    // A relative CA file is joined to the services folder, while an absolute path replaces it.
    engine.Provide<IHttpClient>(std::make_shared<CurlHttpClient>(caFile.empty() ? "" : ServicesFolder() / caFile));
    engine.Provide<IReachability>(std::make_shared<HostReachability>());
}

} // namespace Platform
