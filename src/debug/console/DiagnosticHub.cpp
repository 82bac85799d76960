/*
 * Builds the overlay and decides when it shows. Initialize creates the tabs and gives each a
 * button; a pressed button comes back to OnTabButtonActivated, which shows its tab and hides the
 * others. OnTouch watches for the opening gesture, and Open and Close turn the device and restore
 * its orientation. The scaler works apart from this and refits its object when the canvas changes
 * size.
 */
#include "debug/console/DiagnosticHub.h"

#include "debug/console/ConsoleTab.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Element.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kestrivo::Diagnostics {

namespace {

constexpr char kTabButtonTemplate[] = "Prefabs/parts/TabButton";
constexpr float kDragMinimum = 15; // pixels

IDevice& Device()
{
    return Engine::Current().Service<IDevice>();
}

} // namespace

void DiagnosticHub::Configure(const Element& element)
{
    for (const Element* tab : element.Data("tab"))
        m_PrefabTabs.push_back(tab->Require("template"));
}

void DiagnosticHub::OnWake()
{
    if (Engine::Current().Slot<DiagnosticSettings>().Enabled)
        SceneSingleton::OnWake();
    else
        Object().Destroy();
}

void DiagnosticHub::Initialize()
{
    m_RootCanvas = Find("Root");
    m_RootCanvas->SetActive(false);
    Find<Button>("Header/Close").OnClick(*this, &DiagnosticHub::Close);
    Keep(Engine::Current().GetInput().OnTouch.Subscribe([this](const TouchEvent& touch) { OnTouch(touch); }));

    SceneObject& content = Find("TabContent");
    for (const std::string& tabTemplate : m_PrefabTabs)
        Engine::Current().GetScenes().Instantiate(tabTemplate, &content);
    // Has to follow the loop above, so that it finds the tabs just created as well as those
    // already under "TabContent".
    for (DiagnosticTab* tab : content.GetAll<DiagnosticTab>())
        AddTab(*tab);
    if (!m_TabButtons.empty())
        OnTabButtonActivated(*m_TabButtons.front());
}

void DiagnosticHub::AddTab(DiagnosticTab& tab)
{
    tab.Initialize();
    // With several function tabs, the last one added receives the bindings. Functions bound before
    // this point are dropped.
    if (auto* functionTab = dynamic_cast<FunctionTab*>(&tab))
        m_FunctionTab = functionTab;

    auto& button = Engine::Current().GetScenes().Instantiate(kTabButtonTemplate, &Find("TabButtons")).Get<TabButton>();
    button.Initialize(tab, std::bind_front(&DiagnosticHub::OnTabButtonActivated, this));
    m_TabButtons.emplace_back(button);
}

void DiagnosticHub::OnTabButtonActivated(TabButton& button)
{
    for (const Ref<TabButton>& each : m_TabButtons)
        each->SetOn(each.Get() == &button);
    Find<Label>("Header/Title").SetText(button.Tab().HeaderName());
    Find("ConsoleButtons").SetActive(dynamic_cast<ConsoleTab*>(&button.Tab()) != nullptr);
}

void DiagnosticHub::Open()
{
    // A second Open would otherwise save the landscape orientation, and Close could no longer
    // restore the one before it.
    if (m_RootCanvas->IsActive())
        return;
    m_ScreenOrientation = Device().Orientation();
    Device().SetOrientation(ScreenOrientation::LandscapeLeft);
    m_RootCanvas->SetActive(true);
}

void DiagnosticHub::Close()
{
    // Without this, a Close before the first Open would turn the device to the default value of
    // m_ScreenOrientation.
    if (!m_RootCanvas->IsActive())
        return;
    Device().SetOrientation(m_ScreenOrientation);
    m_RootCanvas->SetActive(false);
}

void DiagnosticHub::BindFunction(int id, std::string label, std::function<void()> action)
{
    if (m_FunctionTab)
        m_FunctionTab->BindFunction(id, std::move(label), std::move(action));
}

void DiagnosticHub::UnBindFunction(int id)
{
    if (m_FunctionTab)
        m_FunctionTab->UnBindFunction(id);
}

void DiagnosticHub::OnTouch(const TouchEvent& touch)
{
    if (touch.Down) {
        if (m_Fingers.empty())
            m_FirstTouch = touch;
        m_Fingers.insert(touch.Finger);
        return;
    }
    // Must be read before the erase, while the lifted finger still counts. If the first finger
    // lands at Y 100 and lifts at 120 with one other still down, the 20 pixels exceed 15 and the
    // console opens; at 110 it does not. With a third finger down, or if the second one lifts
    // first, nothing opens.
    const bool endsSwipe = m_Fingers.size() == 2 && m_FirstTouch.Finger == touch.Finger;
    m_Fingers.erase(touch.Finger);
    if (endsSwipe && std::abs(touch.Position.Y - m_FirstTouch.Position.Y) > kDragMinimum)
        Open();
}

void DiagnosticCanvasScaler::Fit()
{
    const Vec2 canvas = Canvas::Size();
    // m_FittedTo starts empty and so differs from every size, which makes the first call fit.
    if (std::exchange(m_FittedTo, canvas) == canvas)
        return;
    // With a design width of 500, a canvas of 2000 by 1000 gives a scale of 2 and a size of 1000
    // by 500, which fills the canvas again once scaled.
    const float scale = std::min(canvas.X, canvas.Y) / Canvas::kDesignSize.X;
    Object().SetSize(canvas / scale);
    Object().SetScale(scale);
}

} // namespace Kestrivo::Diagnostics
