// The calendar of daily challenges: the month's grid, the button that plays the chosen day, and the month's progress
// towards three chests. A chest that was reached is paid, through the reward screen, when its month is next shown.
#pragma once

#include "ui/daily/UIDailyManager.h"
#include "ui/framework/AUIWindowContent.h"

#include <array>
#include <cstdint>

namespace Zelmorant::Trevanel::UI {

class UIDailyContent final : public AUIWindowContent {
public:
    static constexpr size_t kChestCount = 3;

    void OnPush(const UIScreen::Data& data) override;
    void OnPop() override;
    void OnRefresh() override { RefreshCalendar(); }

private:
    struct ChestView {
        // The stretch of the bar that leads up to the chest.
        Ref<SceneObject> Stretch;
        UICustomRichLabel Days;
        UICustomRichLabel RewardAmount;
        Ref<Animator> Lid;
    };

    void OnWake() override;

    void OnNextMonthClicked();
    void OnPrevMonthClicked();
    void OnPlayClicked();
    void OnDaySelected() const;

    void ShowMonth();
    void RefreshCalendar();
    void ShowChests() const;
    void UpdateBar() const;
    void UpdateRewards();
    // The time stamp of the daily game once a move has been made in it.
    std::int64_t GameDay() const;

    Ref<UIDailyManager> m_DailyManager;
    UICustomRichLabel m_Month;
    Ref<Animator> m_ProgressBar;
    UICustomRichLabel m_PlayButtonTxt;
    UICustomRichLabel m_SelectedText;
    UICustomRichLabel m_TotalDaysCompletedTxt;
    std::array<ChestView, kChestCount> m_Chests;
    Ref<SceneObject> m_NextMonthBtn;
    Culture m_Culture;
};

} // namespace Zelmorant::Trevanel::UI
