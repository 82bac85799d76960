// The two widgets that the inspector and the console share: a button that can be lit, and a text of any length.
// Their templates are in Prefabs/parts.
#pragma once

#include "debug/Namespace.h"
#include "engine/widgets/Button.h"

#include <string>
#include <string_view>

namespace Kestrivo::Diagnostics {

// Lit while its child "On" is active. Whoever handles the click decides when that is.
class Chip : public Button {
public:
    bool IsOn() const { return Find("On").IsActive(); }
    void SetOn(bool on) { Find("On").SetActive(on); }
};

// On a ScrollView. It shows the text in a fixed-width font, spread over several labels, because a single one would
// outgrow the largest texture.
class LongText : public Component {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);

private:
    std::string m_Text;
};

} // namespace Kestrivo::Diagnostics
