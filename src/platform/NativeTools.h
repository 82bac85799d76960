// The device's language, country and id, in the form that the rest of the program expects.
// It asks the engine's IDevice; what that throws reaches the caller.
#pragma once

#include "platform/Namespace.h"

#include <string>

namespace Platform::NativeTools {

// In lower case, with the retired codes of Hebrew and Indonesian replaced by today's.
std::string GetLanguageCode();
// In lower case; empty when the device names no country.
std::string GetCountryCode();
std::string GetUDIDCode();

void OpenAppRater(const std::string& url);

} // namespace Platform::NativeTools
