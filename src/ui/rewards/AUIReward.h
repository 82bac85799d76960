// What the bodies of the reward screen have in common.
// UIRewardContent shows one of them, and tells it when the screen closes.
#pragma once

#include "device/Namespace.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Zelmorant::Trevanel::UI {

class AUIReward : public Component {
public:
    virtual void Collect() { m_Collected = true; }
    virtual void OnClose() = 0;

protected:
    bool m_Collected = false;
    // Closes the reward screen.
    std::function<void()> m_OnClose;
};

} // namespace Zelmorant::Trevanel::UI
