/*
 * Builds each outgoing address when it is asked for, so it follows the current language and
 * settings, and hands the finished string to the engine through Open. GamePage and Mail do the
 * shared work and return an empty string when their setting is missing, which the public functions
 * pass on.
 */
#include "ui/settings/Links.h"

#include "engine/Engine.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "platform/BackendSettings.h"
#include "platform/IDevice.h"
#include "recordkeeper/Vurl.h"

namespace Zelmorant::Trevanel::UI::Links {
namespace {

const IDevice& Device()
{
    return Engine::Current().Service<IDevice>();
}

// With the language code "en", Terms asks for "/game/trevanel/en/terms-of-service". The name goes
// in unencoded, so callers must pass one that is already fit for a path.
std::string GamePage(std::string_view name)
{
    const BackendSettings& backend = BackendSettings::Current();
    if (backend.GameServicesHost.empty())
        return {};
    return backend.Url(Format("/game/trevanel/{0}/{1}", PercentEncode(Vurl::LanguageCode()), name));
}

std::string Mail(std::string_view subject, std::string_view body)
{
    if (!CanMail())
        return {};
    // Split so that the '@' stays literal while both halves are encoded. An '&' typed by the
    // player becomes %26; left as it is, it would start a new mail field.
    const auto [mailbox, domain] = SplitOnce(BackendSettings::Current().SupportAddress, '@');
    return Format("mailto:{0}@{1}?subject={2}&body={3}", PercentEncode(mailbox), PercentEncode(domain),
                  PercentEncode(subject), PercentEncode(body));
}

} // namespace

std::string Terms()
{
    return GamePage("terms-of-service");
}

std::string Privacy()
{
    return GamePage("privacy-policy");
}

std::string StorePage()
{
    const std::string& store = BackendSettings::Current().StorePage;
    // The package id is appended directly, so the setting must end just where the id belongs.
    return store.empty() ? "" : store + PercentEncode(Device().App().PackageId);
}

std::string SupportMail()
{
    const DeviceFacts& facts = Device().Facts();
    return Mail(Format("Trevanel Classic - Platform:{0} - Version: {1}", facts.PlatformName, Device().App().Version),
                Format("\n\n\n\nSystem Info: \r\n Device Model: {0}\n Device Name: {1}\n OS: {2}\n Memory Size: {3}\n"
                       " Graphics: {4}\n",
                       facts.Model, facts.Name, facts.OperatingSystem, facts.MemoryMegabytes, facts.GraphicsName));
}

std::string FeedbackMail(std::string_view feedback)
{
    const AppFacts& app = Device().App();
    return Mail(Format("Feedback {0}  Platform: {1}  Version: {2}", app.DisplayName, Device().Facts().PlatformName,
                       app.Version),
                feedback);
}

bool CanMail()
{
    return !BackendSettings::Current().SupportAddress.empty();
}

void Open(const std::string& link)
{
    if (!link.empty())
        Engine::Current().OpenUrl(link);
}

} // namespace Zelmorant::Trevanel::UI::Links
