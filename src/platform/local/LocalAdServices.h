// Everything that advertising needs of the outside world, on a desktop: house cards for ads, a consent form, and
// partners that only write to the service log. ads.json says which formats fill and whether consent is required:
//
//     {"fill": ["banner", "interstitial", "rewarded", "app_open"], "consent": "required"}
#pragma once

#include "engine/Engine.h"
#include "platform/Namespace.h"

namespace Platform {

void ProvideLocalAdServices(Engine& engine);

} // namespace Platform
