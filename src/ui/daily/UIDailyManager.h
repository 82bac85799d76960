// The calendar's grid: one month in six rows of seven, Sunday first, and the day that is chosen in it.
// UIDailyContent hands it the solved days and hears of each tap. The chosen day is always a midnight.
#pragma once

#include "toolkit/essentials/SceneSingleton.h"
#include "ui/daily/UIDailyCell.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIDailyManager final : public SceneSingleton<UIDailyManager> {
public:
    static constexpr std::int64_t kNoGameDay = -1;

    // Shows this month, and chooses its latest day that is still to be solved, or else today.
    void Initialize(std::function<void()> onSelectDay);
    bool Initialized() const { return m_Initialized; }

    // Some day of the month on show.
    DateTime CurrentDate() const { return m_CurrentDate; }
    DateTime SelectedDate() const { return m_SelectedDate; }
    // The day of the daily game that is under way.
    DateTime CurrentGameDay() const;

    // Both choose the new month's first day, and leave the redraw to the caller.
    void NextMonth() { MoveMonth(1, "next"); }
    void PreviousMonth() { MoveMonth(-1, "previous"); }

    void Redraw(std::vector<std::int64_t> daysList, std::int64_t currentGameDay);
    void Redraw();

private:
    using SceneSingleton::Initialize;
    bool PersistOnLoad() const override { return false; }
    void Configure(const Element& element) override;

    void MakeCells();
    void MoveMonth(int step, std::string_view direction);
    void OnDaySelected(DateTime date);

    std::vector<Ref<UIDailyCell>> m_CalendarCells;
    DateTime m_CurrentDate;
    DateTime m_SelectedDate;
    std::vector<std::int64_t> m_CurrentPlayedDays;
    std::int64_t m_CurrentGameDay = kNoGameDay;
    std::function<void()> m_OnDaySelected;
    bool m_ShowHeader = true;
    bool m_Initialized = false;
};

// Midnight of that day of the date's month.
DateTime DayOfMonth(DateTime month, int day);
int LengthOfMonth(DateTime month);

} // namespace Zelmorant::Trevanel::UI
