// One text in the current language on a main label and up to two effect labels, such as a glow, kept identical.
// It is made from an object that either is the label or has the children "Main", "Effect1" and "Effect2".
#pragma once

#include "device/Namespace.h"
#include "toolkit/localization/LocalizedText.h"

#include <string_view>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class UICustomRichLabel {
public:
    UICustomRichLabel() = default;
    UICustomRichLabel(SceneObject& object);

    void SetText(std::string_view text) const;
    void SetTextLocalized(LocalizationKeyEnum key, FontKeyEnum mainFont, FontKeyEnum effect1Font,
                          FontKeyEnum effect2Font, bool toUpper = false, std::vector<FormatArg> args = {}) const;
    // The effects keep their own colours.
    void SetColor(Color color) const;

private:
    Ref<Label> m_Main;
    Ref<Label> m_Effect1;
    Ref<Label> m_Effect2;
};

} // namespace Zelmorant::Trevanel::UI
