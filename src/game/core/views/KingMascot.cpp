/*
 * Switches the mascot's root on one frame after Show and off at once in Hide, with one routine
 * handle between them.
 */
#include "game/core/views/KingMascot.h"

#include "engine/animation/Animator.h"

namespace Zelmorant::Trevanel {

void KingMascot::Show(int baseLayer, EKingMascotAnim anim)
{
    m_Root->SetSortingOrder(baseLayer);
    StartRoutine(m_Handle, IfRunning::Overwrite, Appear(anim));
}

Routine KingMascot::Appear(EKingMascotAnim anim)
{
    co_await NextFrame();
    m_Root->SetActive(true);
    if (anim >= EKingMascotAnim::Splash && anim <= EKingMascotAnim::Idle)
        m_Root->Get<Animator>().SetTrigger(EnumName(anim));
}

void KingMascot::Hide()
{
    // A routine still waiting for its frame would otherwise switch the root on again.
    m_Handle.Kill();
    m_Root->SetActive(false);
    m_Root->SetSortingOrder(std::nullopt);
}

} // namespace Zelmorant::Trevanel
