// The game on damaged files, on wild remote values, and in a data folder that takes no writes.

#include "engine/base/Files.h"
#include "game/core/board/GameBoard.h"
#include "game/flow/TrevanelStore.h"
#include "game/flow/themes/ThemesManager.h"
#include "recordkeeper/Vurl.h"
#include "recordkeeper/migration/OlderRecords.h"
#include "recordkeeper/records/BaseRecord.h"
#include "tests/app/support/Damage.h"
#include "tests/app/support/EnduranceFixture.h"

#include <csignal>

#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Zelmorant::Trevanel {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;

using Files = std::map<fs::path, std::string>;

constexpr char kRemoteConfig[] = "services/remote_config.json";
constexpr int kPressesOfATour = 150;

// While it lives, a write breaks off after a few bytes and fails.
class FullDisk {
public:
    // The folder goes unused, as the limit holds for the whole process. ExpectPlayToGoOn makes
    // either kind of trouble from a folder, hence the parameter.
    explicit FullDisk(const fs::path&)
    {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        // Only the soft limit drops. The hard one stays, since a process without privileges could
        // not raise it again and the destructor would fail to restore the limit.
        const rlimit fewBytes{8, m_Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }

    ~FullDisk()
    {
        // The limit goes up before the old handler returns, so no write can meet the low limit
        // with the signal's default action, which ends the process.
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    // Runs before the constructor's body, so SIGXFSZ is already ignored when the limit drops. A
    // write past the limit then fails with EFBIG.
    void (*m_Handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit m_Limit{};
};

// While it lives nothing in the folder can change, not even for root, who gives up the right to ignore permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder)
        : m_Folder(std::move(folder))
    {
        ChangeWritePermission(fs::perm_options::remove);
        syscall(SYS_capget, &m_Thread, m_Rights.data());
        auto fewer = m_Rights;
        // Only the effective set loses the right. It stays in the permitted set, from which the
        // destructor can take it back. CAP_DAC_OVERRIDE is below 32, so it lies in the first word.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        // Rights belong to a thread: this changes the calling one, and threads it starts later
        // inherit the change. So the trouble has to come before the launch.
        syscall(SYS_capset, &m_Thread, fewer.data());
    }

    ~ReadOnlyFolder()
    {
        syscall(SYS_capset, &m_Thread, m_Rights.data());
        ChangeWritePermission(fs::perm_options::add);
    }

private:
    void ChangeWritePermission(fs::perm_options change) const
    {
        // The folder itself counts too: without write permission on it, files cannot be created,
        // renamed or removed there, even if they are writable themselves.
        fs::permissions(m_Folder, fs::perms::owner_write, change);
        for (const fs::path& entry : fs::recursive_directory_iterator(m_Folder))
            fs::permissions(entry, fs::perms::owner_write, change);
    }

    fs::path m_Folder;
    __user_cap_header_struct m_Thread{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_Rights{};
};

// Something that each of the player's own files holds, as the running game knows it.
std::map<std::string, std::string> FactsByFile()
{
    TrevanelStore& store = TrevanelStore::Instance();
    const auto game = [](const IGameManager& mode) { return ToJson(mode.GameState()); };
    return {{"urukai.dat", ToJson(std::array{Vurl::Coins(), Vurl::MagicWands()})},
            {"StatsData.dat", ToJson(store.StatsData().Records())},
            {"ClassicData.dat", game(store.ClassicGameManager())},
            {"DailYChallengesData.dat", game(store.DailyGameManager())},
            {"GoalsMgrData.dat", game(store.GoalsGameManager())},
            {"SpinnerData.dat", ToJson(store.SpinnerData())},
            {"ThemesData.dat", ThemesManager::Instance().BackgroundThemeID()}};
}

class BadStorage : public EnduranceFixture {
protected:
    // A player who has been everywhere, has won a daily challenge and is in the middle of a game.
    void Season()
    {
        TurnOnAllAds();
        BootToPlayableTable();
        WinNewGame();
        m_Monkey.Explore(kPressesOfATour);
        WinNewGame(StartDailyGameEvent{.Date = m_Driver.WallClock().Today()});
        WinNewGame();
        m_Monkey.ReachPlayableTable();
        TrevanelStore::Instance().SpinnerData().OnSpin(0, 2);

        std::map<std::string, JsonValue> remoteValues;
        for (const BaseRecord* record : Vurl::GetRemoteRecords())
            remoteValues[record->RecordName()] = JsonValue::Parse(record->GetSaveData());
        WriteServiceFile("remote_config.json", ToJson(remoteValues));
        m_Driver.Quit();
    }

    Files ReadFiles() const
    {
        Files files;
        for (const fs::path& file : FilesEndingIn("")) {
            // The .jsonl files are left out, so they are neither damaged nor compared.
            if (file.extension() != ".jsonl")
                files[file.lexically_relative(m_Driver.DataFolder())] = ReadFile(file).value();
        }
        return files;
    }

    void ReplaceFiles(const Files& files)
    {
        // Everything goes first, so a .bad file from one round cannot show up in the next.
        for (const fs::path& file : FilesEndingIn(""))
            fs::remove(file);
        for (const auto& [name, bytes] : files)
            ASSERT_TRUE(WriteFileAtomically(m_Driver.DataFolder() / name, bytes));
    }

    // A scrambled file is spoiled either as it lies or under its scrambling.
    std::string SpoilFile(const std::string& bytes, Damage damage)
    {
        const bool needsJson = damage == Damage::WrongTypes || damage == Damage::WildValues;
        const std::optional<std::string> text = SaveFormat::Decode(bytes);
        // Damage to types or values needs JSON to work on, so in a scrambled JSON file it is done
        // under the scrambling. Truncation and flipped bits fall there about half the time and
        // otherwise on the file as it lies.
        if (text && text->starts_with('{') && (needsJson || m_Chance.OneIn(2)))
            return SaveFormat::Encode(Spoil(*text, damage, m_Chance));
        // Bytes that are not JSON cannot take wrong types or wild values, and get flipped bits
        // instead; a plain JSON file takes the damage as asked.
        return Spoil(bytes, bytes.starts_with('{') || !needsJson ? damage : Damage::BitsFlipped, m_Chance);
    }

    // Until every record is loaded, and before anything is played.
    std::map<std::string, std::string> LaunchForFacts()
    {
        m_Driver.Launch();
        m_Driver.WaitUntil([] { return ThemesManager::HasInstance(); }, "the records are not loaded");
        return FactsByFile();
    }

    // Uses what was loaded, today and tomorrow, and loads what was saved of it.
    void PlayOn()
    {
        m_Monkey.ReachPlayableTable();
        m_Monkey.Explore(kPressesOfATour);
        WinNewGame();
        m_Monkey.Explore(kPressesOfATour / 3);
        m_Driver.Draw();
        m_Driver.Pause();
        m_Driver.Quit();
        m_Driver.WallClock().Advance(TotalSeconds(std::chrono::days(1)));
        BootToPlayableTable();
        m_Driver.Quit();
    }

    void ExpectToPlayOnDamage()
    {
        EXPECT_NO_THROW(PlayOn()) << m_Monkey.LatestActions();
        m_Driver.Kill();
        // An empty log passes as well, since damage can leave a record that still loads. An
        // exception outside these messages fails.
        EXPECT_THAT(
            TakeLog(LogLevel::Exception),
            Each(ContainsRegex("Failed to (load|refresh)|could not be read|is damaged|Construct failed|LoadThemes")));
    }

    void ExpectToSurvive(Files files, const fs::path& victim, Damage damage,
                         std::map<std::string, std::string> soundFacts)
    {
        files[victim] = SpoilFile(files.at(victim), damage);
        ReplaceFiles(files);
        std::map<std::string, std::string> facts = LaunchForFacts();
        // With StatsData.dat as the victim, six facts remain to compare. The remote configuration
        // has no fact, so with it all seven must hold.
        facts.erase(victim);
        soundFacts.erase(victim);
        EXPECT_EQ(facts, soundFacts);

        ExpectToPlayOnDamage();
        // No .bad file at all is fine too, but none may stand for another file than the victim.
        EXPECT_THAT(FilesEndingIn(".bad"), Each(m_Driver.DataFolder() / (victim.string() + ".bad")));
    }

    template <class Trouble>
    void ExpectPlayToGoOn()
    {
        const Files before = ReadFiles();
        {
            const Trouble trouble(m_Driver.DataFolder());
            m_Driver.Launch();
            PlayOn();
        }
        EXPECT_THAT(TakeLog(LogLevel::Error), Contains(HasSubstr("Cannot write")));
        // The names are compared along with the bytes, so neither a changed file nor a
        // half-written new one may remain.
        EXPECT_TRUE(ReadFiles() == before);
    }
};

TEST_F(BadStorage, ADamagedFileCostsOnlyItsOwnRecord)
{
    Season();
    const Files sound = ReadFiles();
    const DateTime now = m_Driver.WallClock().Now();
    const auto soundFacts = LaunchForFacts();
    m_Driver.Kill();

    // Wild values go furthest, and the remote configuration and the record keeper hold the most of them.
    std::vector<std::pair<fs::path, Damage>> cases;
    for (const auto& [name, bytes] : sound) {
        using enum Damage;
        // Five cases for each file, as WildValues stands twice. The next loop adds one case per
        // two files for each of its names: 16 files would give 80 + 2 * 8 = 96 cases.
        for (const Damage damage : {Truncated, BitsFlipped, WrongTypes, WildValues, WildValues})
            cases.emplace_back(name, damage);
    }
    for (const char* name : {kRemoteConfig, "urukai.dat"})
        cases.insert(cases.end(), sound.size() / 2, {name, Damage::WildValues});
    // Sorting fixes the order to start from, so the shuffle below depends on nothing but the draws
    // of m_Chance.
    std::ranges::sort(cases);
    for (size_t last = cases.size() - 1; last > 0; --last)
        std::swap(cases[last], cases[m_Chance.Range(0, static_cast<int>(last) + 1)]);

    for (int round = 0, rounds = Rounds(4); round < rounds; ++round) {
        // With fewer rounds than cases, the shuffle makes them a random sample; with more, the
        // list starts over and the spoiling is drawn anew.
        const auto& [victim, damage] = cases[round % cases.size()];
        SCOPED_TRACE(fmt::format("round {}: {}, {}", round, victim.string(), EnumName(damage)));
        // PlayOn moves the clock a day on, so each round sets it back to the moment that followed
        // Season.
        m_Driver.WallClock().SetLocalTime(now);
        ExpectToSurvive(sound, victim, damage, soundFacts);
    }
    std::cout << sound.size() << " files, " << cases.size() << " cases\n";
}

TEST_F(BadStorage, EachOwnerOfADamagedRecordNamesTheCauseOnce)
{
    const std::pair<std::string_view, std::string_view> owners[] = {
        {"urukai", "[Vurl] Failed to load the saved records ---> "},
        {"StatsData", "[TrevanelStore] Failed to load stats data: "},
        {"SpinnerData", "[TrevanelStore] Failed to load current spinner data: "},
        {"ClassicData", "[ClassicGameManager] Failed to load ClassicGameData: "},
        {"CmpgData", "[ClassicGameManager] Failed to load CampaignData: "},
        {"DailYChallengesData", "[DailyGameManager] Failed to load DailyChallengesData: "},
        {"GoalsMgrData", "[GoalsGameManager] Failed to load GoalsGameData: "},
        {"ThemesData", "[ThemesManager] Failed to load themes data: "},
        {"GiftsData", "[GiftsManager] Failed to load gifts data: "},
        {"GoalsData_v2", "[GoalsManager] Failed to load goals data: "},
        {"consent_data", "[AdsManager] Failed to load consent data: "},
        {"user_lvt", "[AdsManager] Failed to load the lifetime ad value: "},
        {"ServiceData", "[GameServices] Failed to load ServiceData: "},
        {"OfflineData", "[GameServices] Failed to load OfflineData: "},
    };
    // Byte 11 is the end of the text written below: the brace, the quote and the nine characters
    // of "cut short" make 11, and no closing quote follows.
    constexpr std::string_view kCause = "Invalid JSON at byte 11: Missing a closing quotation mark in string.";
    std::vector<std::string> reports;
    for (const auto& [file, report] : owners) {
        // Written through SaveFormat, so the scrambling is sound and the JSON parser is what
        // fails.
        ASSERT_TRUE(SaveFormat::Write(m_Driver.DataFolder() / fmt::format("{}.dat", file), "{\"cut short"));
        reports.push_back(fmt::format("{}{}", report, kCause));
    }
    TurnOnAllAds();
    BootToPlayableTable();
    // The list must match exactly, in any order: a second report from one owner fails as surely as
    // a missing one.
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::UnorderedElementsAreArray(reports));
}

TEST_F(BadStorage, WildValuesInAllFilesAtOnceLeaveItPlayable)
{
    Season();
    const Files sound = ReadFiles();
    const DateTime now = m_Driver.WallClock().Now();
    UserData olderUser;
    olderUser.Sessions = 3;
    olderUser.XP.emplace();

    for (int round = 0, rounds = Rounds(3); round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        Files files = sound;
        if (round % 3 == 0) {
            files["UserData.dat"] = SaveFormat::Encode(ToJson(olderUser));
            files["CfgData.dat"] = SaveFormat::Encode(ToJson(ConfigData()));
        }
        for (auto& [name, bytes] : files)
            bytes = SpoilFile(bytes, Damage::WildValues);
        ReplaceFiles(files);
        m_Driver.WallClock().SetLocalTime(now);
        m_Driver.Launch();
        ExpectToPlayOnDamage();
    }
}

TEST_F(BadStorage, PlayGoesOnWhenNothingCanBeSaved)
{
    ExpectPlayToGoOn<ReadOnlyFolder>();
    ExpectPlayToGoOn<FullDisk>();
    // The two runs above start before this test has booted a game without trouble. This boot can
    // save, so the two below have records to load but cannot replace them.
    BootToPlayableTable();
    m_Driver.Quit();
    ExpectPlayToGoOn<ReadOnlyFolder>();
    ExpectPlayToGoOn<FullDisk>();
}

TEST_F(BadStorage, WhatCouldNotBeSavedGoesWithTheNextSave)
{
    BootToPlayableTable();
    {
        const FullDisk full(m_Driver.DataFolder());
        WinNewGame();
    }
    // This win has room to save. The total of 2 after the relaunch holds only if the first win was
    // kept in memory and written along with the second.
    WinNewGame();
    const int coins = Vurl::Coins();
    m_Driver.Quit();

    m_Driver.Launch();
    m_Monkey.ReachTable();
    EXPECT_EQ(Vurl::Coins(), coins);
    EXPECT_EQ(TrevanelStore::Instance().StatsData().GamesWon, 2);
}

} // namespace
} // namespace Zelmorant::Trevanel
