// Takes typed text after a tap. It shows it on its child Label "Value", and its child "Placeholder" while empty.
#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Label.h"

#include <string>

namespace Keel {

class TextField : public PointerHandler {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);

    // Takes the keyboard from any other field.
    void Focus();
    bool HasFocus() const;

    Event<const std::string&> OnChanged;

    void OnPointerClick(const PointerEvent&) override { Focus(); }

private:
    void Configure(const Element& element) override;
    void OnWake() override;
    void OnDisable() override;

    void Append(std::string_view typed);
    void HandleKey(Key key);
    void Blur();
    void Show();

    std::string m_Text;
    Ref<Label> m_Value;
    Ref<SceneObject> m_Placeholder;
    int m_MaxLength = 500;
};

} // namespace Keel
