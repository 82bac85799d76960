// The console's tab of facts about the device, the engine and the app, as one text in sections.
// What neither the device nor the display tells reads "n/a".
#pragma once

#include "debug/console/DiagnosticTab.h"

namespace Kestrivo::Diagnostics {

// Attributes: title-color, item-title-color, item-color. It writes into the label "Info".
class SystemTab : public DiagnosticTab {
private:
    void Configure(const Element& element) override;
    void OnStart() override;

    Color m_TitleColor;
    Color m_ItemTitleColor;
    Color m_ItemColor;
};

} // namespace Kestrivo::Diagnostics
