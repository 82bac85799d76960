// One of several options, as "ui/parts/Choice" draws it. Its child "Select" marks the chosen one.
// The settings and the list of languages use it; the Button on the same object takes the press.
#pragma once

#include "device/Namespace.h"
#include "engine/scene/Component.h"

namespace Zelmorant::Trevanel::UI {

class UISelectionButton : public Component {
public:
    void SetData(bool selected) { m_Select->SetActive(selected); }

private:
    void OnWake() override { m_Select = Find("Select"); }

    Ref<SceneObject> m_Select;
};

} // namespace Zelmorant::Trevanel::UI
