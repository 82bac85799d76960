// The bodies of the reward screen that hand out so many coins or wands.
// The amount is paid once: by the button, or else when the screen closes.
#pragma once

#include "game/core/IScreens.h"
#include "ui/rewards/AUIReward.h"
#include "ui/rewards/RewardData.h"
#include "ui/widgets/UICustomRichLabel.h"

#include <functional>
#include <string>

namespace Keel {
class Button;
}

namespace Zelmorant::Trevanel::UI {

class UIRewardAmount : public AUIReward {
public:
    void Init(const AmountRewardData& reward, std::function<void()> onClose);
    void Collect() override;
    void OnClose() override;

protected:
    explicit UIRewardAmount(Resource resource);

private:
    void OnWake() override;
    void OnQuit() override;

    Routine DoCollect();
    void ReportPaid() const;

    Resource m_Resource;
    UICustomRichLabel m_MsgTxt;
    UICustomRichLabel m_ButtonTxt;
    UICustomRichLabel m_AmountTxt;
    Ref<Button> m_Button;
    Ref<SceneObject> m_Source;
    int m_Amount = 0;
    std::string m_GiftName;
    std::function<void()> m_OnConfirm;
    RoutineHandle m_CollectRoutine;
};

class UIRewardCoins final : public UIRewardAmount {
public:
    UIRewardCoins()
        : UIRewardAmount(Resource::Coin)
    {
    }
};

class UIRewardWands final : public UIRewardAmount {
public:
    UIRewardWands()
        : UIRewardAmount(Resource::Wand)
    {
    }
};

} // namespace Zelmorant::Trevanel::UI
