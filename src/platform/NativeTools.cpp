/*
 * Passes each question on to the engine's services, and puts the language and country codes into
 * one spelling.
 */
#include "platform/NativeTools.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "platform/IDevice.h"

namespace Platform::NativeTools {

namespace {

const IDevice& Device()
{
    return Engine::Current().Service<IDevice>();
}

} // namespace

std::string GetLanguageCode()
{
    // Lower case comes first, so that "IW" is also caught below and becomes "he".
    std::string code = ToLower(Device().LanguageCode());
    if (code == "iw")
        return "he";
    if (code == "in")
        return "id";
    return code;
}

std::string GetCountryCode()
{
    return ToLower(Device().CountryCode());
}

std::string GetUDIDCode()
{
    return Device().DeviceId();
}

void OpenAppRater(const std::string& url)
{
    Engine::Current().OpenUrl(url);
}

} // namespace Platform::NativeTools
