/*
 * Plays the real game through its settings window by short scripts and checks what each choice
 * does to the table, the stored settings, the sound, the logged events and the links that get
 * opened. A test puts service files, assets or device values in place first, then boots, taps, and
 * reads the result back from the window, the board or the driver. Booting comes after such
 * preparation because the game picks it up as it starts. Switches are flipped, not set, so each
 * test depends on the value that a switch had before the tap.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "game/core/board/GameBoard.h"
#include "game/core/views/PileView.h"
#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"
#include "tests/app/support/WindowFixture.h"
#include "tests/device/support/RecordingAudioDevice.h"

#include <algorithm>
#include <map>

namespace Zelmorant::Trevanel {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class SettingsTest : public WindowFixture {
protected:
    // Column 5 of this deal ends in AS AC 2C 3D.
    void BootToDealOne()
    {
        // The event goes to a running game, so the ordinary table is booted first and then
        // replaced. The wait gives the new deal time to be laid out before a test touches a card.
        BootToTable();
        TNDispatcher::Instance().Dispatch(StartNumberedDealEvent{.DealNumber = 1});
        Play("wait 4");
    }

    // One tap flips a switch, so a second call with the same name restores it. It must start with
    // no window open, and it suits only choices that let the window close without a question: a
    // changed number of cells asks one, and kClose would then fail.
    void Change(const std::string& setting) { Play("tap OpenSettings\ntap " + setting + "\n" + kClose); }
    const GameState& Game() { return *m_Driver.Board()->GameState(); }

    // Collects every marked count instead of stopping at the first, so that a mark left behind on
    // the old choice shows up as a second element. The settings window has to be open.
    static std::vector<int> MarkedCellCounts()
    {
        std::vector<int> counts;
        for (int count = 1; count <= 4; ++count) {
            if (InWindow(Format("SetTrevanels_{0}/Select", count)).IsActive())
                counts.push_back(count);
        }
        return counts;
    }

    void SetAddresses() const
    {
        // The host is a loopback address, so nothing a test does with it leaves this machine.
        // Tests call this before they boot.
        WriteServiceFile("backend.json", R"({"host": "127.0.0.1:1", "support_address": "help@cards.test",
                                             "store_page": "https://store.test/app/"})");
    }

    // Gives the game a copy of the packed data, with this one file of its own.
    void ReplaceAsset(const std::string& path, std::string_view text)
    {
        // The copy is made on the first call only, so further calls add their own file to the same
        // folder. The device is pointed at it last, and the game must be booted after that.
        const fs::path copy = m_Driver.DataFolder() / "assets";
        if (!fs::exists(copy))
            fs::copy(fs::canonical(DefaultAssetFolder()), copy, fs::copy_options::recursive);
        ASSERT_TRUE(WriteFileAtomically(copy / "AssetBundles" / path, text));
        m_Driver.Device().AssetFolder = copy;
    }

    // Expecting no screen makes a test fail at once if closing raised a question. The wait lets
    // the table settle before the next step.
    static constexpr char kClose[] = "tap Close\nexpect-screen none\nwait 0.5";
};

TEST_F(SettingsTest, EachSwitchShowsAndFlipsItsOwnSettingWhichOutlastsARestart)
{
    // Each name serves twice: as the button to tap and as the start of the path to its sliding
    // part. The function beside it reads the stored setting.
    const std::pair<std::string, bool (*)()> switches[]{
        {"SetTime", Vurl::TimeOn},
        {"SetMoves", Vurl::MovesOn},
        {"SetScore", Vurl::ScoreOn},
        {"SetLeftHand", Vurl::LeftHanded},
        {"SetHighlight", Vurl::HighlightCards},
        {"SetAutoComplete", Vurl::AutoComplete},
        {"SetQuickPlay", Vurl::QuickPlay},
        {"SetAutoHints", Vurl::AutoHint},
        {"SetTapToMove", Vurl::TapToMove},
        {"SetSounds", Vurl::SoundsOn},
        {"SetMusic", Vurl::MusicOn},
    };
    // Looking up a name that is absent would quietly add it as false, so the map is filled from
    // the game before the first check.
    std::map<std::string, bool> expected;
    const auto check = [&] {
        // Goes over all the switches after each change, so a tap that also flips a neighbour is
        // caught, as is a switch whose picture disagrees with its setting.
        for (const auto& [name, isOn] : switches) {
            EXPECT_EQ(isOn(), expected[name]) << name;
            EXPECT_EQ(InWindow<Animator>(name + "/Switch").GetFloat("Selection"), expected[name] ? 1 : 0) << name;
        }
    };
    BootToTable();
    Play("tap OpenSettings");
    for (const auto& [name, isOn] : switches)
        expected[name] = isOn();

    // An odd number of taps must end on the opposite value: on, off, on, off. If one tap were lost
    // during the slide, two would remain and the switch would be back where it began. The wait
    // lets the slide reach exactly 0 or 1.
    for (const auto& [name, isOn] : switches) {
        // The later taps come while the switch still slides.
        Play(Format("tap {0}\ntap {0}\ntap {0}\nwait 0.7", name));
        expected[name] = !expected[name];
        check();
    }
    // The window is opened again because the check reads the pictures of the switches as well as
    // the settings.
    Play("quit\nboot\ntap OpenSettings");
    check();
}

TEST_F(SettingsTest, TheBarAndTheTableFollowTheDisplaySettings)
{
    BootToTable();
    for (const auto& [setting, caption] :
         {std::pair("SetTime", "TIME"), {"SetMoves", "MOVES"}, {"SetScore", "SCORE"}}) {
        // Seeing the caption first proves that the later absence comes from the switch and not
        // from a caption that was never there.
        EXPECT_THAT(Labels(), Contains(StrCaseEq(caption)));
        Change(setting);
        EXPECT_THAT(Labels(), Not(Contains(StrCaseEq(caption))));
    }

    // Both positions are functions, so that they are measured anew after each change of the
    // layout.
    const auto settingsButton = [] { return Driving::Screen().PressPoint("OpenSettings").value().X; };
    const auto reserveCell = [&] {
        return m_Driver.Board()->GetPileView(PileType::Reserve, 0).Object().ScreenPosition().X;
    };
    const float middle = Engine::Current().ScreenSize().X / 2;
    EXPECT_LT(settingsButton(), middle);
    // The two sides are independent: the left-hand setting takes the button across the middle and
    // leaves the reserve cells on the left, and only the second choice moves those.
    Change("SetLeftHand");
    EXPECT_GT(settingsButton(), middle);
    EXPECT_LT(reserveCell(), middle);
    Change("SetTrevanelLeft_false");
    EXPECT_GT(reserveCell(), middle);
}

TEST_F(SettingsTest, TapsAndQuickPlayMoveCardsOnlyWhileTheyAreOn)
{
    BootToDealOne();
    Change("SetTapToMove");
    Change("SetQuickPlay");
    EXPECT_EQ(TimesLogged(AnalyticsEvent::USER_SET_QUICK_PLAY_OFF), 1);
    // With both settings off a tap makes no move. Dragging still works, and taking away 3D and 2C
    // uncovers AC, which could go to a foundation but has to stay.
    Play("tap 3D\nwait 1");
    EXPECT_EQ(Game().Moves(), 0);
    Play("drag 3D Pile_Reserve_0\ndrag 2C Pile_Reserve_1\nwait 2");
    EXPECT_EQ(m_Driver.Board()->NumCardsPlacedInFoundations(), 0);

    // The count of the event stays at 1, since turning quick play on again must not be logged as
    // turning it off.
    Change("SetTapToMove");
    Change("SetQuickPlay");
    EXPECT_EQ(TimesLogged(AnalyticsEvent::USER_SET_QUICK_PLAY_OFF), 1);
    // The tap accounts for one card, AC. More than one on the foundations means that quick play
    // sent others after it, such as AS from beneath or 2C from its reserve cell.
    Play("tap AC\nwait 3");
    EXPECT_GT(m_Driver.Board()->NumCardsPlacedInFoundations(), 1);
}

TEST_F(SettingsTest, AutoCompleteIsOfferedOnlyWhileItIsOn)
{
    BootToDealOne();
    Change("SetQuickPlay");
    Change("SetAutoComplete");
    // Settings outlast the restart, so a single tap afterwards turns the offer back on while quick
    // play stays off. The event is counted across both wins: still 0 after the first, 1 after the
    // second.
    Play("solve\nexpect-screen UILevelUpScreen\nquit\nboot");
    EXPECT_EQ(TimesLogged(AnalyticsEvent::CLICKED_YES_AUTO_COMPLETE), 0);
    Change("SetAutoComplete");
    Play("solve");
    EXPECT_EQ(TimesLogged(AnalyticsEvent::CLICKED_YES_AUTO_COMPLETE), 1);
}

TEST_F(SettingsTest, HintsComeUnaskedAndLightTheirCardsOnlyWhileThatIsOn)
{
    // Whether, in a while, a hint is shown, and whether a card lights up.
    const auto watch = [&] {
        // Looks twice a second for 35 seconds and remembers anything seen even once, because a
        // hint or a highlight may be gone by the next look. The first value stands for the hint's
        // text, the second for a lit card.
        std::pair seen(false, false);
        for (int look = 0; look < 70; ++look) {
            Play("wait 0.5");
            seen.first |= Value(Labels(), Contains(StartsWith("Move 1 of")));
            for (const Animator* animator : Engine::Current().GetScenes().FindAll<Animator>())
                seen.second |= animator->IsPlaying("Card_Highlight");
        }
        return seen;
    };
    BootToDealOne();
    // The next line flips the switch, so had it been on already, the test would turn hints off and
    // watch for the wrong thing.
    ASSERT_FALSE(Vurl::AutoHint()) << "only beginners start with it";
    Change("SetAutoHints");
    // This starts the clock, and frees 7D for 8C.
    Play("drag TC Pile_Reserve_0");
    EXPECT_THAT(watch(), Pair(true, true));
    // Hints must keep coming with highlighting off; only the light on the cards goes.
    Change("SetHighlight");
    EXPECT_THAT(watch(), Pair(true, false));
    Change("SetAutoHints");
    // A single sighting is enough for the watch, so a hint that is still showing gets time to
    // leave first.
    Play("wait 10");
    EXPECT_THAT(watch(), Pair(false, false));
}

TEST_F(SettingsTest, SoundAndMusicAreHeardOnlyWhileTheyAreOn)
{
    // The test and the engine share this one device, so the test can read what was played. It is
    // handed over through the device settings, which must happen before the boot.
    const auto speaker = std::make_shared<RecordingAudioDevice>();
    m_Driver.Device().Customise = [speaker](Engine& engine) { engine.Provide<IAudioDevice>(speaker); };
    const auto musicPlays = [&] {
        return std::ranges::any_of(speaker->Voices,
                                   [](const auto& voice) { return voice.Clip == "bg_music" && !voice.Stopped; });
    };
    BootToTable();
    Change("SetSounds");
    // Counted after the switch is off, so the sounds of the taps that led there are left out.
    // Changing another setting then presses several buttons and must add none.
    const size_t heard = speaker->Voices.size();
    Change("SetTime");
    EXPECT_EQ(speaker->Voices.size(), heard);
    Change("SetSounds");
    EXPECT_GT(speaker->Voices.size(), heard);

    // Music is off at the start, so the first change turns it on and the second turns it off. A
    // voice that was stopped stays in the record, which is why musicPlays looks at its Stopped
    // mark.
    for (const bool on : {true, false}) {
        Change("SetMusic");
        Play("wait 3");
        EXPECT_EQ(musicPlays(), on);
    }
}

TEST_F(SettingsTest, AChosenNumberOfReserveCellsAppliesFromTheNextDeal)
{
    const auto cells = [&] { return m_Driver.Board()->Piles().GetPiles(PileType::Reserve).size(); };
    BootToDealOne();
    Play("tap OpenSettings");
    EXPECT_THAT(MarkedCellCounts(), ElementsAre(4));
    // The mark moves at once, but the board does not follow yet.
    Play("tap SetTrevanels_2\ntap SetTrevanelPriority_false");
    EXPECT_THAT(MarkedCellCounts(), ElementsAre(2));
    EXPECT_FALSE(Vurl::EmptyCellsPriorityTableau());
    // Answering no keeps the present deal with its four cells.
    Play("tap Close\nexpect-text Setting Changed\ntap NoClick\nexpect-screen none\nwait 3");
    EXPECT_EQ(cells(), 4);

    // Answering yes deals again with three cells, and it is deal 1 once more, not a new number.
    Play("tap OpenSettings\ntap SetTrevanels_3\ntap Close\ntap YesClick\nexpect-screen none\nwait 3");
    EXPECT_EQ(cells(), 3);
    EXPECT_EQ(Game().DealID(), 1);
}

// The tick of the chosen option stands in a corner of its button, where it must leave the name room in every language
// and on every screen: Hungarian's names are the longest.
TEST_F(SettingsTest, NoTickCoversTheNameOfItsChoice)
{
    m_Driver.Device().Language = "hu";
    const fs::path folder = m_Driver.DataFolder();
    for (const Vec2 size : {Vec2{540, 720}, Vec2{540, 960}, Vec2{1280, 720}}) {
        m_Driver.Device().ScreenSize = size;
        // Each size gets a folder of its own, so every round starts as a fresh game. The base path
        // is copied before the loop; otherwise each folder would be nested in the one before.
        m_Driver.Device().DataFolder = folder / Format("{0}x{1}", size.X, size.Y);
        BootToTable();
        Play("tap OpenSettings");
        for (const char* choice : {"SetTrevanels_1", "SetTrevanels_4", "SetTrevanelLeft_true", "SetTrevanelLeft_false",
                                   "SetTrevanelPriority_true", "SetTrevanelPriority_false"}) {
            // The choice is tapped before measuring, so that its tick is the one on show.
            Play(Format("tap {0}\nwait 0.5", choice));
            const Rect tick = InWindow(choice).Find("Select").GetAll<Image>().at(0)->Object().ScreenBounds();
            const Label& name = *InWindow(choice).GetAll<Label>().at(0);
            EXPECT_FALSE(name.Object().ScreenBounds().Overlaps(tick)) << choice << " at " << size.X << "x" << size.Y;
        }
        m_Driver.Quit();
    }
}

TEST_F(SettingsTest, ANewGameOfEachDifficultyStartsOnlyOnYes)
{
    BootToDealOne();
    // Refusing goes back to the settings window, not to the table, and leaves deal 1 in play.
    Play("tap OpenSettings\ntap PlayHardDeal\ntap NoClick\nexpect-screen UISettingsScreen");
    Play(kClose);
    EXPECT_EQ(Game().DealID(), 1);
    EXPECT_EQ(TimesLogged(AnalyticsEvent::CLICKED_NO_RESET_GAME), 1);

    // The numbers are the difficulties that the game itself records for each button. Every round
    // accepts once, which makes the four logged answers below.
    for (const auto& [name, difficulty] : {std::pair("Easy", 1), {"Normal", 4}, {"Hard", 7}, {"VeryHard", 9}}) {
        Play(Format("tap OpenSettings\ntap Play{0}Deal\ntap YesClick\nexpect-screen none\nwait 3", name));
        EXPECT_EQ(Game().Difficulty(), difficulty) << name;
    }
    EXPECT_EQ(TimesLogged(AnalyticsEvent::CLICKED_YES_RESET_GAME), 4);
}

TEST_F(SettingsTest, ThePrivacyFormIsOfferedWhereConsentIsRequired)
{
    WriteServiceFile("ads.json", R"({"fill": [], "consent": "required"})");
    Play("boot\ntap AcceptConsent\ntap ChooseNormal\ntap OpenSettings\ntap OpenPrivacySettings\ntap RefuseConsent");
    Play(kClose);
    // The entry is looked at only after the window has been closed and opened again with consent
    // no longer enabled.
    Vurl::CmpConsent().enabled = false;
    Play("tap OpenSettings");
    EXPECT_FALSE(InWindow("OpenPrivacySettings").IsActive());
}

TEST_F(SettingsTest, WithoutAddressesNoLinkIsOfferedOrOpened)
{
    WriteServiceFile("backend.json", R"({"host": "", "support_address": "", "store_page": ""})");
    BootToTable();
    Play("tap OpenSettings");
    for (const char* entry : {"ContactUs", "OpenTerms", "OpenPrivacy", "OpenPrivacySettings"})
        EXPECT_FALSE(InWindow(entry).IsActive()) << entry;
    // Two stars and five take different ways when addresses exist. Without them both must return
    // straight to the settings, still store the rating and open nothing.
    for (const int stars : {2, 5}) {
        Play(Format("tap OpenAppRater\ntap SetRate_{0}\ntap OnSendRate\nexpect-screen UISettingsScreen", stars));
        EXPECT_EQ(Vurl::RateStars(), stars);
    }
    EXPECT_THAT(m_Driver.OpenedUrls(), IsEmpty());
}

TEST_F(SettingsTest, LinksEscapeWhatGoesIntoThem)
{
    SetAddresses();
    BootToTable();
    Play("tap OpenSettings\ntap OpenTerms");
    // The slash and the question mark of this code have to become %2F and %3F, or they would add a
    // folder to the path and start a query. The terms were opened before it was set and so carry
    // "en".
    Vurl::SetLanguageCode("../x?y");
    Play("tap OpenPrivacy\ntap ContactUs");
    EXPECT_THAT(m_Driver.OpenedUrls(),
                ElementsAre("https://127.0.0.1:1/game/trevanel/en/terms-of-service",
                            "https://127.0.0.1:1/game/trevanel/..%2Fx%3Fy/privacy-policy",
                            AllOf(StartsWith("mailto:help@cards.test?subject=Trevanel%20Classic%20-%20Platform%3A"),
                                  HasSubstr("&body=%0A%0A%0A%0ASystem%20Info%3A%20%0D%0A%20Device%20Model"))));
}

TEST_F(SettingsTest, FewStarsLeadToAFeedbackMailAndFiveToTheStore)
{
    SetAddresses();
    BootToTable();
    Play("tap OpenSettings\ntap OpenAppRater\nwait 1");
    EXPECT_FALSE(InWindow<Button>("OnSendRate").IsInteractable());
    // Going down from five to three must also put out the stars above the third.
    Play("tap SetRate_5\ntap SetRate_3");
    EXPECT_TRUE(InWindow("Lit3").IsActive());
    EXPECT_FALSE(InWindow("Lit4").IsActive());
    // Sending with no text keeps the rating window open, though the three stars are stored
    // already.
    Play("tap OnSendRate\ntap OnSendFeedback\nwait 1\nexpect-screen UIAppRaterScreen");
    EXPECT_EQ(Vurl::RateStars(), 3);
    // Left as they are, the ampersand would begin a further mail field and the hash would cut the
    // text off.
    m_Driver.Type("Hm&bcc=a@b #1");
    Play("tap OnSendFeedback\nexpect-screen UISettingsScreen");

    Play("tap OpenAppRater\ntap NotNow\nexpect-screen UISettingsScreen");
    EXPECT_EQ(TimesLogged(AnalyticsEvent::APPRATER_NOT_NOW_CLICKED), 1);
    Play("tap OpenAppRater\ntap SetRate_5\ntap OnSendRate\nexpect-screen UISettingsScreen");
    EXPECT_EQ(Vurl::RateStars(), 5);
    // Exactly two links are expected, so the empty feedback and the refusal to rate must have
    // opened none.
    EXPECT_THAT(m_Driver.OpenedUrls(),
                ElementsAre(AllOf(StartsWith("mailto:help@cards.test?subject=Feedback%20Trevanel%20%20Platform"),
                                  EndsWith("&body=Hm%26bcc%3Da%40b%20%231")),
                            "https://store.test/app/com.zelmorant.trevanel"));
}

TEST_F(SettingsTest, StatisticsShowEachFigureInItsRowAndResetOnYes)
{
    const auto row = [](const std::string& name) { return InWindow<Label>(name + "/Value").Text(); };
    BootToTable();
    StatisticsData& stats = TrevanelStore::Instance().StatsData();
    // Nearly every figure is different, so a value in the wrong row is noticed. Two wins and one
    // loss give 66.67% and 33.33%; 3725 seconds are 62 minutes and 5 seconds, as minutes run on
    // past the hour.
    JsonValue::Parse(R"({"_Records": [{}, {}, {}], "_GamesWon": 2, "_GamesLost": 1, "_ShortestWinTime": 59,
        "_LongestWinTime": 3725, "_AvgWinTime": 600, "_FewestWinMoves": 3, "_MostWinMoves": 4, "_AvgWinMoves": 5,
        "_WinsWithoutUndo": 6, "_WinsWithoutHelp": 7, "_HighestScore": 8, "_AvgWinScore": 9, "_CurWinStreak": 10,
        "_LongestWinStreak": 11, "_CompletedChallenges": 12})")
        .ReadInto(stats);
    Vurl::UserXP().Lvl = 13;

    // The reset is refused first, so the rows below also prove that nothing was cleared.
    Play("tap OpenSettings\ntap OpenStatistics\ntap ResetStats\ntap NoClick\nexpect-screen UIStatisticsScreen");
    const std::pair<std::string, std::string> rows[]{
        {"GamesWon", "2 (66.67%)"}, {"GamesLost", "1 (33.33%)"}, {"ShortestTime", "00:59"}, {"LongestTime", "62:05"},
        {"AvgTime", "10:00"},       {"FewestMoves", "3"},        {"MostMoves", "4"},        {"AvgMoves", "5"},
        {"WithoutUndo", "6"},       {"WithoutHelp", "7"},        {"HighestScore", "8"},     {"AvgScore", "9"},
        {"CurStreak", "10"},        {"HighestStreak", "11"},     {"Dailies", "12"},         {"Level", "13"},
    };
    for (const auto& [name, value] : rows)
        EXPECT_EQ(row(name), value) << name;

    Play("tap ResetStats\ntap YesClick\nexpect-screen UIStatisticsScreen");
    // With no games left the share shows as 0.00% instead of failing on a division by zero. The
    // level is kept apart from the statistics and survives.
    EXPECT_EQ(row("GamesWon"), "0 (0.00%)");
    EXPECT_EQ(row("LongestTime"), "00:00");
    EXPECT_EQ(row("Level"), "13");
}

TEST_F(SettingsTest, AChosenLanguageRewordsTheOpenWindowAndIsMarked)
{
    BootToTable();
    Play("tap OpenSettings\ntap OpenLanguages\nexpect-text Deutsch\ntap ChangeLanguage_de");
    Play("expect-screen UISettingsScreen\nexpect-text Zug per Antippen");

    // The code is stored in capitals here, and the entry for "de" must be marked all the same.
    Vurl::SetLanguageCode("DE");
    Play("tap OpenLanguages");
    EXPECT_TRUE(InWindow("ChangeLanguage_de/Select").IsActive());
    EXPECT_FALSE(InWindow("ChangeLanguage_en/Select").IsActive());
}

TEST_F(SettingsTest, AnotherGamesTileOpensItsLinkIfThatIsSafe)
{
    // Three tiles for three cases: a web link, no link, and a link to a local file. All are tapped
    // below, and only the first may open anything.
    ReplaceAsset("ui/settings/OurGames.json",
                 R"([{"title": "Linked", "link": "https://store.test/other", "icon": "coins"},
        {"title": "Unlinked"}, {"title": "Local", "link": "file:///etc/passwd"}])");
    BootToTable();
    Play("tap OpenSettings\ntap OpenMoreGames\nexpect-text Unlinked");
    EXPECT_FALSE(InWindow("NoGames").IsActive());
    EXPECT_EQ(InWindow<Image>("OnGameClicked_0/Icon").Sprite(), "ui/art/coin");
    Play("tap OnGameClicked_0\ntap OnGameClicked_1\ntap OnGameClicked_2");
    EXPECT_THAT(m_Driver.OpenedUrls(), ElementsAre("https://store.test/other"));
}

} // namespace
} // namespace Zelmorant::Trevanel
