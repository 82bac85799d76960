// The language window: a button for each language of the text database, under the name it has for itself.
// The store makes the change and refreshes the open screens.
#pragma once

#include "ui/framework/AUIWindowContent.h"
#include "ui/widgets/UISelectionButton.h"

#include <map>
#include <string>

namespace Zelmorant::Trevanel::UI {

class UILanguageContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data&) override { OnRefresh(); }
    void OnRefresh() override;

private:
    void OnWake() override;
    void ChangeLanguage(const std::string& iso);

    std::map<std::string, Ref<UISelectionButton>> m_Languages;
};

} // namespace Zelmorant::Trevanel::UI
