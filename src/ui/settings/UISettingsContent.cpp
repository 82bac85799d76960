/*
 * Works mostly from tables: OnWake ties the rows and buttons to their handlers by scene name, and
 * Show brings the widgets in line with the stored values at each push. Vurl holds the settings and
 * the window keeps no copy, so a handler changes the value first and updates the widgets
 * afterwards. m_ChangedSetting carries the news of a chosen reserve cell count from SetTrevanels
 * to OnPop.
 */
#include "ui/settings/UISettingsContent.h"

#include "device/Constants.h"
#include "engine/animation/Tween.h"
#include "game/flow/Events.h"
#include "platform/IDevice.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/settings/Links.h"
#include "ui/widgets/ButtonLock.h"

#include <array>

namespace Zelmorant::Trevanel::UI {
namespace {

// Each number is both the end of a button's name, such as SetTrevanels_3, and the count that
// button stores.
constexpr std::array kReserveCellCounts{1, 2, 3, 4};

constexpr std::pair<const char*, int> kNewGames[]{
    {"PlayEasyDeal", Constants::EasyDifficulty},
    {"PlayNormalDeal", Constants::MediumDifficulty},
    {"PlayHardDeal", Constants::HardDifficulty},
    {"PlayVeryHardDeal", Constants::VeryHardDifficulty},
};

// Kept as functions so that each link is built when needed: Show tests it for emptiness, and a tap
// builds it anew in whatever language is then set.
constexpr std::pair<const char*, std::string (*)()> kLinks[]{
    {"ContactUs", Links::SupportMail},
    {"OpenTerms", Links::Terms},
    {"OpenPrivacy", Links::Privacy},
};

constexpr char kSelection[] = "Selection";
constexpr float kSwitchTime = 0.15f;
// A switch nearer to 0 than this is off.
constexpr float kSwitchedOff = 0.1f;

// Each event type gives a plain function that fits Switch::Set; the event needs a member named On.
template <class SettingEvent>
void Announce(bool on)
{
    TNDispatcher::Instance().Dispatch(SettingEvent{.On = on});
}

void SetQuickPlay(bool on)
{
    Vurl::SetQuickPlay(on);
    if (!on)
        AnalyticsManager::LogEvent(AnalyticsEvent::USER_SET_QUICK_PLAY_OFF);
}

Routine FlipSwitch(Ref<Animator> animator)
{
    const float from = animator->GetFloat(kSelection);
    const std::function<void(float)> slide = [animator](float value) { animator->SetFloat(kSelection, value); };
    // The target follows from the position, not from the setting: 0 is below 0.1 and slides to 1,
    // while 1 slides to 0. A start halfway, at 0.5, would go to 0 whichever way it had been
    // moving.
    co_await Tween::Value(from, from < kSwitchedOff ? 1 : 0, kSwitchTime, slide);
}

void Open(ScreenID screen, const char* prefabName)
{
    UIManager::Instance().QueuePush(screen, {}, prefabName);
}

} // namespace

std::span<const UISettingsContent::Switch> UISettingsContent::Switches()
{
    // Static because the handlers made in OnWake keep references to these entries long after the
    // call. A setter either writes to Vurl directly or announces an event; SetQuickPlay also logs.
    static constexpr Switch kSwitches[]{
        {"SetTime", Vurl::TimeOn, Announce<ChangeTimeSettingEvent>},
        {"SetMoves", Vurl::MovesOn, Announce<ChangeMovesSettingEvent>},
        {"SetScore", Vurl::ScoreOn, Announce<ChangeScoreSettingEvent>},
        {"SetLeftHand", Vurl::LeftHanded, Announce<ChangeHandSettingEvent>},
        {"SetHighlight", Vurl::HighlightCards, Vurl::SetHighlightCards},
        {"SetAutoComplete", Vurl::AutoComplete, Vurl::SetAutoComplete},
        {"SetQuickPlay", Vurl::QuickPlay, SetQuickPlay},
        {"SetAutoHints", Vurl::AutoHint, Announce<ChangeAutoHintSettingEvent>},
        {"SetTapToMove", Vurl::TapToMove, Vurl::SetTapToMove},
        {"SetSounds", Vurl::SoundsOn, Announce<ChangeSoundEvent>},
        {"SetMusic", Vurl::MusicOn, Announce<ChangeMusicEvent>},
    };
    return kSwitches;
}

void UISettingsContent::OnPush(const UIScreen::Data&)
{
    m_ChangedSetting = false;
    Show();
}

void UISettingsContent::OnPop()
{
    if (m_ChangedSetting)
        UIMessageHelper::ShowSettingChanged();
}

void UISettingsContent::OnWake()
{
    m_VersionTxt = Find<Label>("Version");
    BindChoices();
    for (const Switch& setting : Switches())
        Find<Button>(setting.Name).OnClick(*this, [this, &setting] { Toggle(setting); });
    BindNewGames();
    BindEntries();
}

void UISettingsContent::BindChoices()
{
    const auto bind = [this](const std::string& name, std::function<void()> choose) -> UISelectionButton& {
        return Find<Button>(name).OnClick(*this, std::move(choose)).Object().Get<UISelectionButton>();
    };
    for (const int count : kReserveCellCounts)
        m_TrevanelButtons[count] = bind(Format("SetTrevanels_{0}", count), [this, count] { SetTrevanels(count); });
    m_TableauButton = bind("SetTrevanelPriority_true", [this] { SetTrevanelPriority(true); });
    m_TrevanelButton = bind("SetTrevanelPriority_false", [this] { SetTrevanelPriority(false); });
    m_TrevanelLeftButton = bind("SetTrevanelLeft_true", [this] { SetTrevanelLeft(true); });
    m_TrevanelRightButton = bind("SetTrevanelLeft_false", [this] { SetTrevanelLeft(false); });
}

void UISettingsContent::BindNewGames()
{
    for (const auto& [name, level] : kNewGames) {
        Button& button = Find<Button>(name);
        // The button goes along with the difficulty because PlayDeal locks the one that was
        // pressed.
        button.OnClick(*this, [this, &button, difficulty = level] { PlayDeal(button, difficulty); });
    }
}

void UISettingsContent::BindEntries()
{
    // This button and the themes button are kept in members because their handlers lock them after
    // a tap.
    m_StatisticsBtn = Find<Button>("OpenStatistics").OnClick(*this, &UISettingsContent::OpenStatistics);
    m_ThemesBtn = Find<Button>("OpenThemes").OnClick(*this, &UISettingsContent::OpenThemes);
    Find<Button>("HowToPlay").OnClick(*this, &UISettingsContent::HowToPlay);
    Find<Button>("OpenMoreGames").OnClick(*this, [] { Open(ScreenIDs::Games, Constants::GamesScreen); });
    Find<Button>("OpenLanguages").OnClick(*this, [] { Open(ScreenIDs::Language, Constants::LanguageScreen); });
    Find<Button>("OpenAppRater").OnClick(*this, [] { Open(ScreenIDs::AppRater, Constants::AppRaterScreen); });

    for (const auto& [name, makeLink] : kLinks)
        Find<Button>(name).OnClick(*this, [link = makeLink] { Links::Open(link()); });
    m_PrivacySettings = Find("OpenPrivacySettings");
    m_PrivacySettings->Get<Button>().OnClick(*this, [] { AdsManager::Instance().ShowPrivacyOptionsForm("settings"); });
}

void UISettingsContent::Show()
{
    m_VersionTxt->SetText("v" + Engine::Current().Service<IDevice>().App().Version);
    MarkChoices();
    // Set at once, without a slide; Toggle animates the changes made while the window is open.
    for (const Switch& setting : Switches())
        AnimatorOf(setting).SetFloat(kSelection, setting.IsOn() ? 1 : 0);
    // Building the link is the test: with no support address SupportMail is empty, and the
    // ContactUs entry disappears.
    for (const auto& [name, makeLink] : kLinks)
        Find(name).SetActive(!makeLink().empty());
    m_PrivacySettings->SetActive(Vurl::CmpConsent().enabled && AdsManager::Instance().IsConsentFormRequired());
}

void UISettingsContent::MarkChoices() const
{
    // A stored count of 2 marks SetTrevanels_2 and clears the other counts. In the pairs below,
    // the two buttons test opposite values, so one of them is marked.
    for (const auto& [count, button] : m_TrevanelButtons)
        button->SetData(count == Vurl::EmptyCells());
    m_TableauButton->SetData(Vurl::EmptyCellsPriorityTableau());
    m_TrevanelButton->SetData(!Vurl::EmptyCellsPriorityTableau());
    m_TrevanelLeftButton->SetData(Vurl::EmptyCellsLeft());
    m_TrevanelRightButton->SetData(!Vurl::EmptyCellsLeft());
}

Animator& UISettingsContent::AnimatorOf(const Switch& setting) const
{
    // The animator has the same name in every row, so the search starts from the row.
    return Find(setting.Name).Find<Animator>("Switch");
}

void UISettingsContent::SetTrevanels(int amount)
{
    Vurl::SetEmptyCells(amount);
    // Set even when the count already in use is picked again, and cleared by the next OnPush.
    m_ChangedSetting = true;
    MarkChoices();
}

void UISettingsContent::SetTrevanelPriority(bool tableau)
{
    Vurl::SetEmptyCellsPriorityTableau(tableau);
    MarkChoices();
}

void UISettingsContent::SetTrevanelLeft(bool left)
{
    // MarkChoices reads the value back from Vurl, so the mark is right only if the event has been
    // handled when Dispatch returns.
    Announce<ChangeTrevanelLeftSetting>(left);
    MarkChoices();
}

void UISettingsContent::Toggle(const Switch& setting)
{
    setting.Set(!setting.IsOn());
    // All switches share one handle, and a flip waits for the one before it, so that FlipSwitch
    // does not start from a position in mid-slide.
    StartRoutine(m_ToggleHandle, IfRunning::Wait, FlipSwitch(AnimatorOf(setting)));
}

void UISettingsContent::PlayDeal(Button& pressed, int difficulty)
{
    // Locked for kButtonLockTime so that a quick second tap does not ask twice. The game starts
    // and the window closes only in the callback of the question.
    StartRoutine(TempDisableButton(pressed, kButtonLockTime));
    UIMessageHelper::ConfirmNewGame([self = Ref(this), difficulty] {
        TNDispatcher::Instance().Dispatch(StartClassicGameEvent{.Difficulty = difficulty});
        self->m_OnClose();
    });
}

void UISettingsContent::OpenStatistics()
{
    Open(ScreenIDs::Statistics, Constants::StatisticsScreen);
    AnalyticsManager::LogEvent(AnalyticsEvent::OPEN_STATS_CLICKED);
    StartRoutine(TempDisableButton(m_StatisticsBtn, kButtonLockTime));
}

void UISettingsContent::OpenThemes()
{
    Open(ScreenIDs::Themes, Constants::ThemesScreen);
    AnalyticsManager::LogEvent(AnalyticsEvent::OPEN_THEMES_CLICKED);
    StartRoutine(TempDisableButton(m_ThemesBtn, kButtonLockTime));
}

void UISettingsContent::HowToPlay()
{
    Open(ScreenIDs::Tutorial, Constants::TutorialScreen);
    AnalyticsManager::LogEvent(AnalyticsEvent::HOE_TO_PLAY_CLICKED);
}

} // namespace Zelmorant::Trevanel::UI
