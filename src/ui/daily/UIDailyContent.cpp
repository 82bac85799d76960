/*
 * Runs the daily challenge's screen. The calendar in m_DailyManager holds the month shown and the
 * day selected, while the store knows the solved days and the state of the rewards. Opening the
 * screen or changing the month leads to ShowMonth, which redraws everything for that month and
 * then offers the coins of chests that were reached but not yet paid. Play asks for confirmation,
 * starts the selected day's game and closes the screen.
 */
#include "ui/daily/UIDailyContent.h"

#include "device/Extensions.h"
#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "ui/popups/UIMessageHelper.h"

#include <algorithm>
#include <limits>

namespace Zelmorant::Trevanel::UI {
namespace {

struct Chest {
    int Days;
    int Coins;
    bool Reached;
    bool Collected;
    AnalyticsEvent PaidEvent;

    bool IsDue() const { return Reached && !Collected; }
};

// A month without a stored reward state gets a default one. The last chest asks for the whole
// month, so its threshold runs from 28 to 31 days.
std::array<Chest, UIDailyContent::kChestCount> ChestsOf(const DailyGameManager& daily, DateTime month)
{
    using enum AnalyticsEvent;
    const DailyRewardState state = daily.GetRewardState(month.Year(), month.Month()).value_or(DailyRewardState());
    const RC_GameSetup& setup = Vurl::GameSetup();
    return {{
        {DailyRewardState::kFirstTierDays, setup.coins_per_daily_1, state.R1, state.R1_C, COMPLETED_CALENDAR_GIFT_1},
        {DailyRewardState::kSecondTierDays, setup.coins_per_daily_2, state.R2, state.R2_C, COMPLETED_CALENDAR_GIFT_2},
        {LengthOfMonth(month), setup.coins_per_daily_3, state.R3, state.R3_C, COMPLETED_CALENDAR_GIFT_3},
    }};
}

} // namespace

void UIDailyContent::OnPush(const UIScreen::Data&)
{
    // Done on the first opening only; later ones find the calendar ready. The callback updates the
    // caption and the date when a day is chosen.
    if (!m_DailyManager->Initialized())
        m_DailyManager->Initialize([this] { OnDaySelected(); });
    // Taken at each opening and before anything is drawn, so that a language changed in between
    // shows in the titles and dates.
    m_Culture = CalendarCulture();
    ShowMonth();
}

void UIDailyContent::OnPop()
{
    AnalyticsManager::LogEvent(AnalyticsEvent::CLOSED_DAILY_CALENDAR);
}

void UIDailyContent::OnWake()
{
    m_DailyManager = Find<UIDailyManager>("Calendar");
    m_Month = Find("Month");
    m_ProgressBar = Find<Animator>("ProgressBar");
    m_PlayButtonTxt = Find("OnPlayClicked/Caption");
    m_SelectedText = Find("SelectedDay");
    m_TotalDaysCompletedTxt = Find("DaysCompleted");
    for (size_t index = 0; index < kChestCount; ++index) {
        // The template counts its chests from 1 and the array from 0.
        SceneObject& stretch = Find(Format("Reward{0}", index + 1));
        m_Chests[index] = {stretch, stretch.Find("Days"), stretch.Find("Amount/Value"),
                           stretch.Find<Animator>("Chest")};
    }

    // Only this month button is kept, because RefreshCalendar hides it when the next month has not
    // begun.
    m_NextMonthBtn = Find<Button>("OnNextMonthClicked").OnClick(*this, &UIDailyContent::OnNextMonthClicked).Object();
    Find<Button>("OnPrevMonthClicked").OnClick(*this, &UIDailyContent::OnPrevMonthClicked);
    Find<Button>("OnPlayClicked").OnClick(*this, &UIDailyContent::OnPlayClicked);
}

void UIDailyContent::OnNextMonthClicked()
{
    m_DailyManager->NextMonth();
    ShowMonth();
}

void UIDailyContent::OnPrevMonthClicked()
{
    m_DailyManager->PreviousMonth();
    ShowMonth();
}

void UIDailyContent::OnPlayClicked()
{
    AnalyticsManager::LogEvent(AnalyticsEvent::PLAY_DAILY_CLICKED);
    // The day is copied at the press, so the game that starts is the one that was confirmed.
    UIMessageHelper::ConfirmNewGame([self = Ref(this), day = m_DailyManager->SelectedDate()] {
        AnalyticsManager::SetCustomKey("Last Selected Daily Date", day.ToString());
        AnalyticsManager::SetCustomKey("Last Selected Daily Date Ticks", ToText(day.Ticks()));
        TNDispatcher::Instance().Dispatch(StartDailyGameEvent{.Date = day});
        self->m_OnClose();
    });
}

void UIDailyContent::OnDaySelected() const
{
    using enum LocalizationKeyEnum;
    const DateTime day = m_DailyManager->SelectedDate();
    // Play reads as a redeal only if the selected day is that of a daily game under way. Date()
    // drops the time of day, which would otherwise spoil the comparison.
    const bool underWay = GameDay() != UIDailyManager::kNoGameDay && m_DailyManager->CurrentGameDay().Date() == day;
    m_SelectedText.SetText(m_Culture.FormatDate(day, Localized(DATE_DAY)));
    m_PlayButtonTxt.SetText(Localized(underWay ? SETTINGS_REDEAL : SETTINGS_PLAY));
}

void UIDailyContent::ShowMonth()
{
    // The chests are drawn before their coins are offered; once paid, the popup's callback draws
    // them again.
    RefreshCalendar();
    UpdateRewards();
}

void UIDailyContent::RefreshCalendar()
{
    const DateTime month = DayOfMonth(m_DailyManager->CurrentDate(), 1);
    const std::string title = m_Culture.FormatDate(month, Localized(LocalizationKeyEnum::DATE_MONTH));
    m_Month.SetText(Extensions::FirstCharToUpper(title, m_Culture));
    m_DailyManager->Redraw(m_Store->DailyGameManager().SolvedDays(), GameDay());
    OnDaySelected();
    // Counting from the 1st, the button for June appears while May is shown as soon as the clock
    // reaches 1 June.
    m_NextMonthBtn->SetActive(month.AddMonths(1) <= Engine::Current().GetClock().Now());
    ShowChests();
    UpdateBar();
}

void UIDailyContent::ShowChests() const
{
    const auto chests = ChestsOf(m_Store->DailyGameManager(), m_DailyManager->CurrentDate());
    int daysBefore = 0;
    for (size_t index = 0; index < kChestCount; ++index) {
        const Chest& chest = chests[index];
        const ChestView& view = m_Chests[index];
        // Each stretch is as wide as the days it adds. Thresholds of 7, 14 and 30 would give
        // widths of 7, 7 and 16, which sum to the month's length, the same scale that UpdateBar
        // uses for the progress.
        view.Stretch->EditLayout().Width = {Length::Mode::Fill, static_cast<float>(chest.Days - daysBefore)};
        view.Days.SetText(LocalizedNumber(chest.Days));
        view.RewardAmount.SetText(LocalizedNumber(chest.Coins));
        view.Lid->SetBool("Collected", chest.Collected);
        daysBefore = chest.Days;
    }
}

void UIDailyContent::UpdateBar() const
{
    const DateTime month = m_DailyManager->CurrentDate();
    const int length = LengthOfMonth(month);
    // Each solved day adds 1. With 12 of 30 days solved the progress is 0.4.
    int solved = 0;
    for (int day = 1; day <= length; ++day)
        solved += m_Store->DailyGameManager().IsDaySolved(DayOfMonth(month, day).Ticks());
    m_TotalDaysCompletedTxt.SetText(LocalizedNumber(solved));
    m_ProgressBar->SetFloat("Progress", static_cast<float>(solved) / static_cast<float>(length));
}

void UIDailyContent::UpdateRewards()
{
    const DateTime month = m_DailyManager->CurrentDate();
    const auto chests = ChestsOf(m_Store->DailyGameManager(), month);
    std::int64_t coins = 0;
    // Chests that are due together are paid in one popup: with 50 and 100 coins due it shows 150.
    for (const Chest& chest : chests) {
        if (chest.IsDue()) {
            coins += chest.Coins;
            AnalyticsManager::LogEvent(chest.PaidEvent);
        }
    }
    // With no coins to pay there is no popup, and nothing is marked as collected.
    if (coins <= 0)
        return;

    // By the time the coins are paid the calendar may show another month, or be gone.
    const auto markPaid = [store = m_Store, self = Ref(this), month, chests] {
        // The chests are those copied when the sum was made, so exactly the ones that were paid
        // for are marked, in the month they belong to. The store is held by the callback itself,
        // so this works without the screen.
        store->DailyGameManager().SetDailyRewardCollected(month.Year(), month.Month(), chests[0].IsDue(),
                                                          chests[1].IsDue(), chests[2].IsDue());
        if (self)
            self->ShowChests();
    };
    // The sum is kept in 64 bits and capped at the largest int, so that it cannot wrap around to a
    // negative amount.
    UIMessageHelper::ShowDailyContentReward(
        static_cast<int>(std::min<std::int64_t>(coins, std::numeric_limits<int>::max())), markPaid);
}

// A daily game counts as under way only after its first move, so one that was merely dealt is not
// treated as the game of its day.
std::int64_t UIDailyContent::GameDay() const
{
    const auto& game = m_Store->DailyGameManager().GameState();
    const bool underWay = game && game->Progress() == GameProgressState::Playing && game->Moves() >= 1;
    return underWay ? game->TimeStamp() : UIDailyManager::kNoGameDay;
}

} // namespace Zelmorant::Trevanel::UI
