/*
 * Fills the statistics rows by name from the store's data and lets the player clear that data.
 * ShowStats turns the figures into text before it looks up the rows, and ResetStats runs it again
 * after clearing, so that the rows do not keep the old numbers.
 */
#include "ui/settings/UIStatisticsContent.h"

#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"
#include "ui/popups/UIMessageHelper.h"
#include "ui/widgets/TimeText.h"

namespace Zelmorant::Trevanel::UI {
namespace {

std::string WithShare(int count, size_t total)
{
    // Three wins in eight games give 100.0 * 3 / 8 = 37.5. With no games the share is 0, which
    // avoids a division by zero.
    const double share = total == 0 ? 0 : 100.0 * count / static_cast<double>(total);
    return FormatLocalized("{0} ({1:0.00}%)", std::array<FormatArg, 2>{count, share});
}

} // namespace

void UIStatisticElement::OnWake()
{
    m_Value = Find<Label>("Value");
    m_BG = Find("BG");
}

void UIStatisticsContent::OnWake()
{
    Find<Button>("ResetStats").OnClick(*this, &UIStatisticsContent::ResetStats);
    bool shaded = false;
    // The flag flips before it is used, so the first row is shaded, the second is not, and so on.
    for (const UIStatisticElement* row : Object().GetAll<UIStatisticElement>())
        row->Bg().SetActive(shaded = !shaded);
}

void UIStatisticsContent::ShowStats() const
{
    const StatisticsData& stats = m_Store->StatsData();
    // Each name must match a row in the scene. Level is the one figure taken from Vurl and not
    // from the store's statistics.
    const std::pair<const char*, std::string> rows[]{
        {"GamesWon", WithShare(stats.GamesWon, stats.Records().size())},
        {"GamesLost", WithShare(stats.GamesLost, stats.Records().size())},
        {"ShortestTime", MinutesAndSeconds(stats.ShortestWinTime)},
        {"LongestTime", MinutesAndSeconds(stats.LongestWinTime)},
        {"AvgTime", MinutesAndSeconds(stats.AvgWinTime)},
        {"FewestMoves", LocalizedNumber(stats.FewestWinMoves)},
        {"MostMoves", LocalizedNumber(stats.MostWinMoves)},
        {"AvgMoves", LocalizedNumber(stats.AvgWinMoves)},
        {"WithoutUndo", LocalizedNumber(stats.WinsWithoutUndo)},
        {"WithoutHelp", LocalizedNumber(stats.WinsWithoutHelp)},
        {"HighestScore", LocalizedNumber(stats.HighestScore)},
        {"AvgScore", LocalizedNumber(stats.AvgWinScore)},
        {"CurStreak", LocalizedNumber(stats.CurWinStreak)},
        {"HighestStreak", LocalizedNumber(stats.LongestWinStreak)},
        {"Dailies", LocalizedNumber(stats.CompletedChallenges)},
        {"Level", LocalizedNumber(Vurl::UserXP().Lvl)},
    };
    for (const auto& [name, value] : rows)
        Find<UIStatisticElement>(name).UpdateStat(value);
}

void UIStatisticsContent::ResetStats()
{
    UIMessageHelper::ShowRestartStatsConfirmation([self = Ref(this)](UIMessageResponse response) {
        // The answer comes later, when the window may be gone. An answer other than Yes changes
        // nothing.
        if (response != UIMessageResponse::Yes || !self)
            return;
        self->m_Store->StatsData().Reset();
        self->ShowStats();
    });
}

} // namespace Zelmorant::Trevanel::UI
