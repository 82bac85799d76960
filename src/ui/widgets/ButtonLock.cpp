/*
 * Switches buttons off, waits, and switches them on again, whatever state they had before.
 */
#include "ui/widgets/ButtonLock.h"

namespace Zelmorant::Trevanel::UI {

Routine TempDisableButton(Ref<Button> button, float seconds)
{
    return TempDisableButtons({button}, seconds);
}

// The list is taken by value because the routine needs it after the wait.
Routine TempDisableButtons(std::vector<Ref<Button>> buttons, float seconds)
{
    SetInteractable(buttons, false);
    co_await Seconds(seconds);
    SetInteractable(buttons, true);
}

void SetInteractable(const std::vector<Ref<Button>>& buttons, bool interactable)
{
    for (const Ref<Button>& button : buttons) {
        if (button)
            button->SetInteractable(interactable);
    }
}

} // namespace Zelmorant::Trevanel::UI
