/*
 * Fills a fixed grid of cells with the days of one month and keeps track of the chosen day.
 * Initialize must run before a tap arrives, because it sets the starting month and the callback
 * that a tap runs. The Redraw that takes a list stores the solved days sorted, and the plain
 * Redraw reads them again after a change of month or choice. Stepping to another month changes
 * only the two dates, so the grid stays as it was until the next redraw.
 */
#include "ui/daily/UIDailyManager.h"

#include "engine/base/Format.h"
#include "engine/scene/Element.h"
#include "game/flow/TrevanelStore.h"
#include "toolkit/analytics/AnalyticsManager.h"

#include <algorithm>
#include <stdexcept>

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr int kDaysInWeek = 7;
// Five rows would be too few: a month of 31 days that begins on a Saturday has six blanks before
// it and needs 37 cells.
constexpr int kCellCount = 6 * kDaysInWeek;
constexpr char kCellTemplate[] = "ui/daily/Cell";
constexpr char kHeaderTemplate[] = "ui/daily/Header";

DateTime Today()
{
    return Engine::Current().GetClock().Today().WithKind(DateTimeKind::Unspecified);
}

// Counts back from today and never looks ahead, since later days are locked. With today the 10th,
// and the 10th and 9th solved, it gives the 8th.
DateTime DayToOffer()
{
    const DailyGameManager& daily = TrevanelStore::Instance().DailyGameManager();
    const DateTime today = Today();
    for (int day = today.Day(); day >= 1; --day) {
        if (const DateTime date = DayOfMonth(today, day); !daily.IsDaySolved(date.Ticks()))
            return date;
    }
    return today;
}

} // namespace

DateTime DayOfMonth(DateTime month, int day)
{
    return {month.Year(), month.Month(), day};
}

int LengthOfMonth(DateTime month)
{
    return DateTime::DaysInMonth(month.Year(), month.Month());
}

void UIDailyManager::Initialize(std::function<void()> onSelectDay)
{
    m_OnDaySelected = std::move(onSelectDay);
    m_CurrentDate = m_SelectedDate = DayToOffer();
    m_Initialized = true;
}

DateTime UIDailyManager::CurrentGameDay() const
{
    return Engine::Current().GetClock().FromBinary(m_CurrentGameDay);
}

void UIDailyManager::Redraw(std::vector<std::int64_t> daysList, std::int64_t currentGameDay)
{
    m_CurrentPlayedDays = std::move(daysList);
    // The plain Redraw looks days up by binary search, which needs this order.
    std::ranges::sort(m_CurrentPlayedDays);
    m_CurrentGameDay = currentGameDay;
    Redraw();
}

void UIDailyManager::Redraw()
{
    if (m_CalendarCells.empty())
        MakeCells();

    const DateTime today = Today();
    const int length = LengthOfMonth(m_CurrentDate);
    // The blanks before the first count up to it from below.
    int day = 1 - static_cast<int>(DayOfMonth(m_CurrentDate, 1).DayOfWeek());
    // A month whose first is a Wednesday, weekday 3, starts the count at -2, so three cells stay
    // blank and the fourth shows day 1.
    for (const Ref<UIDailyCell>& cell : m_CalendarCells) {
        if (day < 1 || day > length) {
            cell->SetNoDay(day > length);
        } else {
            const DateTime date = DayOfMonth(m_CurrentDate, day);
            const bool locked = date > today;
            const bool played = !locked && std::ranges::binary_search(m_CurrentPlayedDays, date.Ticks());
            cell->SetDay(date, {.IsSelected = date == m_SelectedDate, .IsLocked = locked, .IsPlayed = played},
                         [this](DateTime tapped) { OnDaySelected(tapped); });
        }
        ++day;
    }
}

void UIDailyManager::Configure(const Element& element)
{
    element.Read("show-header", m_ShowHeader);
}

void UIDailyManager::MakeCells()
{
    Scenes& scenes = Engine::Current().GetScenes();
    SceneObject& headers = Find("Headers");
    headers.SetActive(m_ShowHeader);
    for (int day = 0; m_ShowHeader && day < kDaysInWeek; ++day)
        scenes.Instantiate(kHeaderTemplate, &headers).Get<UIDailyHeader>().SetHeader(static_cast<Weekday>(day));

    SceneObject& cells = Find("Cells");
    for (int index = 0; index < kCellCount; ++index)
        m_CalendarCells.emplace_back(scenes.Instantiate(kCellTemplate, &cells).Get<UIDailyCell>());
}

void UIDailyManager::MoveMonth(int step, std::string_view direction)
{
    const DateTime moved = m_CurrentDate.AddMonths(step);
    // One step must change the month's number, so an equal number means the date did not move.
    // Both dates then keep their values.
    if (moved.Month() == m_CurrentDate.Month()) {
        return AnalyticsManager::LogException(
            Format("[UIDailyManager] Error while going to {0} month. Current date is {1}", direction, m_CurrentDate),
            std::out_of_range("The calendar ends here"));
    }
    m_CurrentDate = moved;
    m_SelectedDate = DayOfMonth(moved, 1);
}

void UIDailyManager::OnDaySelected(DateTime date)
{
    // The new choice is stored before the callback runs, so a listener that asks for SelectedDate
    // gets the tapped day.
    m_SelectedDate = date;
    m_OnDaySelected();
    Redraw();
}

} // namespace Zelmorant::Trevanel::UI
