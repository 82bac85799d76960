/*
 * Ties each tab to a button that lights up and shows the tab in one step, and keeps the rows of
 * bound functions by id.
 */
#include "debug/console/DiagnosticTab.h"

#include "debug/Widgets.h"
#include "engine/Engine.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"

#include <utility>

namespace Kestrivo::Diagnostics {

void DiagnosticTab::Configure(const Element& element)
{
    element.Read("tab-id", TabID);
    element.Read("tab-name", m_TabName);
    element.Read("header", m_HeaderName);
}

void TabButton::Initialize(DiagnosticTab& tab, std::function<void(TabButton&)> onStateChange)
{
    // Set first, because SetOn below reaches the tab through it.
    m_Tab = tab;
    Object().SetName(tab.TabName() + "_Button");
    Find<Label>("Caption").SetText(tab.TabName());
    // The click only reports. Whoever gets the callback calls SetOn on the buttons, so pressing
    // the lit one does not switch its tab off.
    Object().Get<Chip>().OnClick(*this, [this, onStateChange] { onStateChange(*this); });
    SetOn(false);
}

void TabButton::SetOn(bool on)
{
    Object().Get<Chip>().SetOn(on);
    m_Tab->Object().SetActive(on);
}

void FunctionItemRenderer::Initialize(std::string label, std::function<void()> action)
{
    Find<Label>("Caption").SetText(std::move(label));
    Object().Get<Button>().OnClick(*this, std::move(action));
}

void FunctionTab::BindFunction(int id, std::string label, std::function<void()> action)
{
    // Checked before the row is made, so a repeated id leaves no stray row under "Items".
    if (m_FunctionDictionary.contains(id))
        return;
    SceneObject& row = Engine::Current().GetScenes().Instantiate("Prefabs/parts/FunctionItem", &Find("Items"));
    row.SetName("Function_" + std::to_string(id));
    m_FunctionDictionary[id] = row.Get<FunctionItemRenderer>();
    m_FunctionDictionary[id]->Initialize(std::move(label), std::move(action));
}

void FunctionTab::UnBindFunction(int id)
{
    // extract takes the entry out of the map and hands it over, so no reference to the destroyed
    // row stays behind. An unknown id gives an empty handle and nothing happens.
    if (const auto bound = m_FunctionDictionary.extract(id))
        bound.mapped()->Object().Destroy();
}

} // namespace Kestrivo::Diagnostics
