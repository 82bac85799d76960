/*
 * Makes one button per supported language in OnWake, keyed by its code, and marks the current one
 * in OnRefresh. A tap dispatches the change and closes the window.
 */
#include "ui/settings/UILanguageContent.h"

#include "engine/base/Text.h"
#include "game/flow/Events.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr char kButtonTemplate[] = "ui/settings/Language";

} // namespace

void UILanguageContent::OnRefresh()
{
    // Case is ignored, so a button for "pt-BR" is still marked when the current code reads
    // "pt-br".
    for (const auto& [code, button] : m_Languages)
        button->SetData(EqualsIgnoreCase(code, Vurl::LanguageCode()));
}

void UILanguageContent::OnWake()
{
    for (const auto& [code, name] : LocalizationManager::Instance().GetSupportedLanguages()) {
        SceneObject& button = Engine::Current().GetScenes().Instantiate(kButtonTemplate, &Find("Languages"));
        button.SetName("ChangeLanguage_" + code);
        // Not as a localised text: each name keeps its own direction and its own fonts, whatever the current language.
        Label& label = button.Find<Label>("Name");
        label.SetText(name);
        // A language without a font of its own keeps the one from the button template.
        if (const std::optional<std::string> font = LocalizationManager::Instance().GetLanguageFont(code))
            label.SetFontFamily(*font);
        // The code is copied into the handler because the loop variable is gone by the time of a
        // tap.
        button.Get<Button>().OnClick(*this, [this, iso = code] { ChangeLanguage(iso); });
        m_Languages[code] = button.Get<UISelectionButton>();
    }
}

void UILanguageContent::ChangeLanguage(const std::string& iso)
{
    TNDispatcher::Instance().Dispatch(ChangeLanguageEvent{.IsoCode = iso});
    m_OnClose();
}

} // namespace Zelmorant::Trevanel::UI
