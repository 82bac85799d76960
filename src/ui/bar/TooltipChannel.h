// A place over the table where short messages appear, one at a time. Its template names the clip "show", whose length
// is a message's time, an optional clip "hide", and the "interval" between two messages.
#pragma once

#include "device/Namespace.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/widgets/Label.h"

#include <deque>
#include <string>

namespace Zelmorant::Trevanel::UI {

// What a message does while another is showing: it is dropped, replaces that one, or waits its turn.
KEEL_ENUM(TooltipBehaviour, Abort, Overwrite, Wait);

struct TooltipRequest {
    static constexpr int kDefaultLayer = 270;

    std::string Message;
    Keel::Color Color = kWhite;
    // A sorting order; 0 or less leaves the channel's own.
    int Layer = kDefaultLayer;
};

class TooltipChannel : public Component {
public:
    const std::string& Id() const { return Object().Name(); }

    // An inactive channel ignores requests.
    void ShowTooltip(TooltipRequest request, TooltipBehaviour behaviour = TooltipBehaviour::Wait);
    void ExecuteRequest(TooltipRequest request);
    void SkipToNext();
    void Hide();
    void StopAll();
    bool IsChannelShowing() const { return m_ShowHandle.IsRunning(); }
    void SetActive(bool active);

private:
    void Configure(const Element& element) override;
    void OnWake() override;

    Routine Display(TooltipRequest request);
    Routine FadeText(float displayTime);
    void ClearText();
    TooltipRequest TakeNext();

    Ref<SceneObject> m_Root;
    Ref<Animator> m_Animation;
    Ref<Label> m_Text;
    std::string m_ShowAnimation;
    std::string m_HideAnimation;
    float m_IntervalBetweenMessages = 0;
    bool m_Active = true;
    std::deque<TooltipRequest> m_WaitQueue;
    RoutineHandle m_ShowHandle;
    RoutineHandle m_FadeHandle;
};

} // namespace Zelmorant::Trevanel::UI
