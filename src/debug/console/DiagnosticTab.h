// The base of the console's tabs, the buttons that choose among them, and the simplest tab: a list of functions that
// code binds for testers to press.
#pragma once

#include "debug/Namespace.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <string>

namespace Kestrivo::Diagnostics {

// Attributes: tab-id, tab-name, header.
class DiagnosticTab : public Component {
public:
    // The hub calls it once, when it takes the tab in.
    virtual void Initialize() {}

    const std::string& TabName() const { return m_TabName; }
    const std::string& HeaderName() const { return m_HeaderName; }

    int TabID = 0;

protected:
    void Configure(const Element& element) override;

private:
    std::string m_TabName;
    std::string m_HeaderName;
};

// Beside a Chip.
class TabButton : public Component {
public:
    void Initialize(DiagnosticTab& tab, std::function<void(TabButton&)> onStateChange);

    DiagnosticTab& Tab() const { return *m_Tab; }
    // Lights the button and shows its tab, or neither.
    void SetOn(bool on);

private:
    Ref<DiagnosticTab> m_Tab;
};

// Beside a Button.
class FunctionItemRenderer : public Component {
public:
    void Initialize(std::string label, std::function<void()> action);
};

class FunctionTab : public DiagnosticTab {
public:
    // An id that is bound already keeps its function.
    void BindFunction(int id, std::string label, std::function<void()> action);
    void UnBindFunction(int id);

private:
    std::map<int, Ref<FunctionItemRenderer>> m_FunctionDictionary;
};

} // namespace Kestrivo::Diagnostics
