// The desktop's way to the backend, as backend.json sets it up: the HTTP client and the reachability checker.
// Nothing touches the network until a request is sent or the checker is started.
#pragma once

#include "engine/Engine.h"
#include "platform/Namespace.h"

namespace Platform {

// Provides IHttpClient and IReachability.
void ProvideLocalNetworkServices(Engine& engine);

} // namespace Platform
