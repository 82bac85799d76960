// Keeps buttons from being pressed for a moment, so that a double tap counts once:
//
//     StartRoutine(TempDisableButton(m_ShopButton, kButtonLockTime));
#pragma once

#include "device/Namespace.h"
#include "engine/widgets/Button.h"

#include <vector>

namespace Zelmorant::Trevanel::UI {

inline constexpr float kButtonLockTime = 0.5f;

Routine TempDisableButton(Ref<Button> button, float seconds);
Routine TempDisableButtons(std::vector<Ref<Button>> buttons, float seconds);

void SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable);

} // namespace Zelmorant::Trevanel::UI
