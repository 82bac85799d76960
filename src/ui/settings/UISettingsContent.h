// The settings window: every setting with its value, a new game of a chosen difficulty, and the way to the smaller
// screens and the maker's pages. A setting that others must hear of goes through the store; the rest are written here.
#pragma once

#include "ui/framework/AUIWindowContent.h"
#include "ui/widgets/UISelectionButton.h"

#include <map>
#include <span>

namespace Zelmorant::Trevanel::UI {

class UISettingsContent final : public AUIWindowContent {
public:
    void OnPush(const UIScreen::Data& data) override;
    // Offers to restart the game when a number of reserve cells was chosen.
    void OnPop() override;

private:
    // An on/off setting, under the name of its row.
    struct Switch {
        const char* Name;
        bool (*IsOn)();
        void (*Set)(bool on);
    };
    static std::span<const Switch> Switches();

    void OnWake() override;
    void BindChoices();
    void BindNewGames();
    void BindEntries();

    void Show();
    void MarkChoices() const;
    Animator& AnimatorOf(const Switch& setting) const;

    void SetTrevanels(int amount);
    void SetTrevanelPriority(bool tableau);
    void SetTrevanelLeft(bool left);
    void Toggle(const Switch& setting);
    void PlayDeal(Button& pressed, int difficulty);

    void OpenStatistics();
    void OpenThemes();
    void HowToPlay();

    Ref<SceneObject> m_PrivacySettings;
    std::map<int, Ref<UISelectionButton>> m_TrevanelButtons;
    Ref<UISelectionButton> m_TableauButton;
    Ref<UISelectionButton> m_TrevanelButton;
    Ref<UISelectionButton> m_TrevanelLeftButton;
    Ref<UISelectionButton> m_TrevanelRightButton;
    Ref<Label> m_VersionTxt;
    Ref<Button> m_ThemesBtn;
    Ref<Button> m_StatisticsBtn;
    RoutineHandle m_ToggleHandle;
    bool m_ChangedSetting = false;
};

} // namespace Zelmorant::Trevanel::UI
