/*
 * Reads a label's key and options from its element, then writes the localized text into the label.
 * Configure only fills fields; OnWake fetches the label, registers for language changes and calls
 * SetText, the step that each kind supplies. Overrides of Configure call their base first, because
 * they build on what it has set.
 */
#include "toolkit/localization/AutoUpdaters.h"

#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "toolkit/essentials/PlatformUtility.h"
#include "toolkit/localization/LocalizationManager.h"

#include <fmt/format.h>

namespace Kestrivo::Localization {
namespace {

template <class Key = LocalizationKeyEnum>
Key KeyNamed(std::string_view name, const Element& element)
{
    const std::optional<Key> key = ParseEnum<Key>(name);
    // Fail must not return, since the last line reads the key without another test.
    if (!key)
        element.Fail(fmt::format("there is no key \"{}\"", name));
    return *key;
}

std::optional<LocalizationKeyEnum> KeyOfThisPlatform(const Element& element)
{
    // Both keys are parsed before the platform is chosen, so a wrong name for one platform fails
    // on the other too.
    const auto iOSKey = KeyNamed(element.Require("ios-key"), element);
    const auto androidKey = KeyNamed(element.Require("android-key"), element);
    switch (PlatformUtility::kCurrent) {
    case RuntimePlatform::IPhone: return iOSKey;
    case RuntimePlatform::Android: return androidKey;
    default: return std::nullopt;
    }
}

} // namespace

void LabelUpdater::Configure(const Element& element)
{
    if (const std::string* font = element.Find("font-key"))
        m_Options.Font = KeyNamed<FontKeyEnum>(*font, element);
}

void LabelUpdater::OnWake()
{
    m_Label = Object().Get<Label>();
    Keep(LocalizationManager::Instance().RegisterCallback([this] { SetText(); }));
    SetText();
}

void LocalizationAutoUpdater::SetKey(LocalizationKeyEnum key)
{
    m_LocalizationKey = key;
    SetText();
}

void LocalizationAutoUpdater::SetText()
{
    // No key is held on a platform that has none of its own, until SetKey supplies one.
    if (m_LocalizationKey)
        SetLocalizedText(m_Label, *m_LocalizationKey, m_Options);
}

void LocalizationAutoUpdater::Configure(const Element& element)
{
    LabelUpdater::Configure(element);
    m_UniquePlatform = element.Find("android-key") != nullptr;
    // android-key alone decides the branch, so ios-key by itself still requires key.
    if (m_UniquePlatform) {
        m_LocalizationKey = KeyOfThisPlatform(element);
    } else {
        m_LocalizationKey = KeyNamed(element.Require("key"), element);
        element.Read("upper", m_Options.ToUpper);
    }
}

void LocalizationAutoTextUpdater::Configure(const Element& element)
{
    LocalizationAutoUpdater::Configure(element);
    m_Options.Kind = m_UniquePlatform ? LabelKind::PlainLegacy : LabelKind::Legacy;
}

void LocalizationParamsAutoUpdater::Configure(const Element& element)
{
    LocalizationAutoUpdater::Configure(element);
    // "1|1000000" gives two arguments, which stay in the options for each later SetText.
    if (const std::string* params = element.Find("params"); params && !params->empty()) {
        for (const std::string& param : Split(*params, '|'))
            m_Options.Args.emplace_back(param);
    }
}

void LocalizationCompositeAutoUpdater::SetText()
{
    // SetText runs again after each change of language. Without the clear, the new texts would
    // follow the old ones and {0} would still find an old one.
    m_Options.Args.clear();
    for (const LocalizationKeyEnum key : m_KeyList)
        m_Options.Args.emplace_back(Localized(key));
    SetLocalizedTextLiteral(m_Label, m_Format, m_Options);
}

void LocalizationCompositeAutoUpdater::Configure(const Element& element)
{
    LabelUpdater::Configure(element);
    m_Format = element.Require("format");
    // The order of the names sets the numbers: in "BT_DAILY GOALS" the text of GOALS goes into
    // {1}.
    for (const std::string_view name : Words(element.Require("keys")))
        m_KeyList.push_back(KeyNamed(name, element));
}

} // namespace Kestrivo::Localization
