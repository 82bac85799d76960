// The links among the game's constants. Unlike those of Constants.h they are settings, and need a running engine.
// The links to the maker's other games are packed with the window that lists them.
#pragma once

#include "platform/BackendSettings.h"

#include <string>

namespace Zelmorant::Trevanel::Constants {

// The base address of the game's links: "origin" in backend.json.
inline const std::string& FirebaseDeepLink()
{
    return Platform::BackendSettings::Current().Origin;
}

} // namespace Zelmorant::Trevanel::Constants
