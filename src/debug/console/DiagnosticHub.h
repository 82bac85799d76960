// The diagnostics console: an overlay of tabs for testers, which a swipe with two fingers opens.
// It is switched off in the game: the hub destroys itself as it wakes, before any tab listens to anything.
#pragma once

#include "debug/console/DiagnosticTab.h"
#include "engine/input/Input.h"
#include "platform/IDevice.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Kestrivo::Diagnostics {

// A slot of the engine. Set it before the hub is made.
struct DiagnosticSettings {
    bool Enabled = false;
};

// Its tabs are those under "TabContent", followed by one for each <tab template="..."/>.
class DiagnosticHub : public SceneSingleton<DiagnosticHub> {
public:
    static constexpr TemplateAttribute Template{"Prefabs/DiagnosticHub"};

    void Open();
    void Close();

    // Without a function tab these do nothing.
    void BindFunction(int id, std::string label, std::function<void()> action);
    void UnBindFunction(int id);

    void OnTabButtonActivated(TabButton& button);

private:
    void Configure(const Element& element) override;
    void OnWake() override;
    void Initialize() override;

    void AddTab(DiagnosticTab& tab);
    void OnTouch(const TouchEvent& touch);

    std::vector<std::string> m_PrefabTabs;
    Ref<SceneObject> m_RootCanvas;
    std::vector<Ref<TabButton>> m_TabButtons;
    Ref<FunctionTab> m_FunctionTab;
    ScreenOrientation m_ScreenOrientation = ScreenOrientation::Portrait;
    std::set<std::int64_t> m_Fingers;
    // The landing of the finger that found the screen untouched.
    TouchEvent m_FirstTouch;
};

// Makes its object cover the screen, with the screen's shorter side as long as an upright one is wide.
class DiagnosticCanvasScaler : public Component {
private:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }
    void Fit();

    std::optional<Vec2> m_FittedTo;
};

} // namespace Kestrivo::Diagnostics
