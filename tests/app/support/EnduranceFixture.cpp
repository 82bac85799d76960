/*
 * Sets up a seeded game for the endurance tests and judges it by its log at the end. One seed
 * starts m_Chance, which then seeds the monkey and the device, so a run can be repeated from its
 * seed.
 */
#include "tests/app/support/EnduranceFixture.h"

#include "engine/base/Text.h"
#include "game/core/model/Position.h"
#include "recordkeeper/Vurl.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Zelmorant::Trevanel {
namespace {

int FromEnvironment(const char* name, int usual)
{
    const char* text = std::getenv(name);
    // A variable that is set but holds no number fails in value() and does not fall back to the
    // usual one.
    return text ? ParseInt(text).value() : usual;
}

} // namespace

// The order of the members counts: m_Chance has to exist before it draws the monkey's seed, and
// the lock and the map before the listener that fills them.
EnduranceFixture::EnduranceFixture()
    : m_Chance(Seed())
    , m_Monkey(m_Driver, m_Chance.Next())
    , m_Listener([this](const LogEntry& entry) {
        const std::lock_guard lock(m_LogLock);
        if (entry.Level >= LogLevel::Error)
            m_Log[entry.Level].push_back(entry.Message);
    })
{
    m_Driver.Device().Seed = m_Chance.Next();
    m_Driver.SetFrameTime(Monkey::kLongFrame);
}

void EnduranceFixture::TearDown()
{
    // Quitting comes first, so that what is logged on the way out is judged too. This stands in
    // for GameFixture::TearDown and does not call it.
    m_Driver.Quit();
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::IsEmpty());
    if (HasFailure())
        std::cout << "The monkey's last actions: " << m_Monkey.LatestActions() << '\n';
}

int EnduranceFixture::Rounds(int usual)
{
    return FromEnvironment("TREVANEL_ROUNDS", usual);
}

int EnduranceFixture::Seed()
{
    return FromEnvironment("TREVANEL_SEED", 1);
}

void EnduranceFixture::TurnOnAllAds()
{
    WriteServiceFile("ads.json",
                     R"({"fill": ["banner", "rewarded", "interstitial", "app_open"], "consent": "required"})");
}

void EnduranceFixture::BootToPlayableTable()
{
    m_Driver.Launch();
    m_Monkey.ReachPlayableTable();
}

void EnduranceFixture::WinNewGame(FluxEvent request)
{
    // The table is reached three times: before the request, before the new deal is solved, and
    // after whatever the win brings up.
    m_Monkey.ReachTable();
    Vurl::SetEmptyCells(kMaxReserveCount);
    TNDispatcher::Instance().Dispatch(request);
    m_Monkey.ReachTable();
    m_Driver.Solve();
    m_Monkey.ReachTable();
}

std::vector<std::filesystem::path> EnduranceFixture::FilesEndingIn(std::string_view ending) const
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Driver.DataFolder())) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            files.push_back(entry);
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> EnduranceFixture::TakeLog(LogLevel level)
{
    const std::lock_guard lock(m_LogLock);
    // Leaves an empty list behind, so the next call returns newer messages only. Below
    // LogLevel::Error it is always empty, since the listener keeps none of those.
    return std::exchange(m_Log[level], {});
}

} // namespace Zelmorant::Trevanel
