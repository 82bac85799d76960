/*
 * Drives the store as a player would: a test sends events, lets simulated time pass and then reads
 * the current game, statistics, coins, opened screens and logged events. The store hands each
 * request to the classic, daily or goals side, and which manager is current afterwards is part of
 * what is checked. Rebooting or killing the engine in the middle of a test shows what had been
 * saved by then. Timing matters throughout, because requests also arrive while a board is being
 * dealt or a win is being celebrated.
 */
#include "device/AudioManager.h"
#include "device/Constants.h"
#include "game/core/deals/DealDB.h"
#include "game/core/deals/Deck.h"
#include "game/flow/CrashKeys.h"
#include "tests/game/flow/support/GameFlowFixture.h"

namespace Zelmorant::Trevanel {
namespace {

using Deals::DealDB;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the type names of the events in the order the store passes them on, so one comparison
// covers both selection and order.
class EventLog : public IObserver {
public:
    std::vector<std::string> Heard;

    void Refresh(FluxEvent event) override
    {
        // An empty event has no type worth naming and is left out.
        if (!event.IsNone())
            Heard.push_back(TypeName(event.Type()));
    }
};

class StoreTest : public GameFlowFixture {
protected:
    static ClassicGameManager& Classic() { return Store().ClassicGameManager(); }
    // Uses the enum value as the position in the template list, so both must keep the same order.
    // A value past the end throws from at().
    static StarGoalEvent Play(EGoalIdentifier id)
    {
        return {.Goal = GoalsManager::Instance().TemplateGoals().at(static_cast<int>(id))};
    }
};

TEST_F(StoreTest, RequestsThatNeedAGameAreHarmlessBeforeThereIsOne)
{
    Boot();
    // The empty event goes through the same path as the real requests and must be ignored as well.
    Send({});
    Send(UseUndoEvent{});
    Send(UseMagicWandEvent{});
    Send(RestartGameEvent{});
    Send(ReplayGameEvent{});
    Send(ContinueClassicGameEvent{});
    Send(ChangeTrevanelLeftSetting{.On = false});
    // Writes the crash keys while there is no board, which is where the text Null comes from.
    SetGameCustomKey();
    RunFor(3);
    EXPECT_THAT(m_Screens->Shown, ElementsAre("ChooseLevel"));
    EXPECT_EQ(m_AppServices->CustomKeys["GameBoard"], "Null");

    m_Screens->Close();
    StartGame(UserSetDifCategoryEvent{.Category = UserDifCategory::Master});
    RunFor(3);
    // Master leads to the first deal, index 0, of the campaign for difficulty 7.
    EXPECT_EQ(Game().DealID(), DealDB::Packed().GetCampaignDeck(7, 0));
    EXPECT_EQ(m_AppServices->UserProperties["UserDifCategory"], "Master");
    EXPECT_TRUE(Vurl::OnboardingCompleted() && Classic().UserInCampaign());
}

// Of the seven events sent before the check, the auto hint and game started events are not passed
// on, and the theme choice arrives under another name, as ChangedBGThemeEvent.
TEST_F(StoreTest, SettingsAreStoredAndOnlySomeEventsReachObservers)
{
    BootIntoGame();
    EventLog log;
    Store().RegisterObserver(log);
    Send(ChangeTimeSettingEvent{.On = false});
    Send(ChangeHandSettingEvent{.On = true});
    Send(ChangeAutoHintSettingEvent{.On = false});
    Send(GameStartedEvent{});
    Send(ChangeLanguageEvent{.IsoCode = "de"});
    Send(ThemeSelectedEvent{.ID = "bg_2"});
    Send(ChangeMusicEvent{.On = true});
    RunFrames(2);
    EXPECT_THAT(log.Heard, ElementsAre("ChangeTimeSettingEvent", "ChangeHandSettingEvent", "ChangeLanguageEvent",
                                       "ChangedBGThemeEvent", "ChangeMusicEvent"));
    EXPECT_TRUE(AudioManager::Instance().IsTrackPlaying(AudioConstants::MusicBG));
    // Takes effect within Send, since no frame runs before the check.
    Send(ChangeMusicEvent{.On = false});
    EXPECT_FALSE(AudioManager::Instance().IsTrackPlaying(AudioConstants::MusicBG));

    // A game that is ended in the background gets no further call.
    Send(AddCoinsEvent{.Amount = 7});
    // The pause is the last moment to save, as KillEngine follows directly. The 7 coins on top of
    // the initial 100 make the 107 read after the restart.
    m_Engine->SetPaused(true);
    KillEngine();
    StartEngine();
    EXPECT_EQ(Vurl::Coins(), 107);
    EXPECT_EQ(Vurl::LanguageCode(), "de");
    EXPECT_TRUE(!Vurl::TimeOn() && Vurl::LeftHanded() && !Vurl::AutoHint());
}

TEST_F(StoreTest, TheFrameRateHalvesOnALowOrUnknownBattery)
{
    // Captured by reference, so the loop can change the battery level of an engine that is already
    // running.
    float level = 1;
    m_Config.BatteryLevel = [&level] { return level; };
    Reboot();
    // The limit of 0.3 itself still counts as low, and -1 stands for an unknown level. The middle
    // case makes the rate go up and down again, so a rate that is set only once would fail.
    for (const auto& [battery, frameRate] : {std::pair{0.3f, 30}, {0.31f, 60}, {-1.f, 30}}) {
        level = battery;
        RunFrames();
        EXPECT_EQ(m_Engine->TargetFrameRate(), frameRate);
    }
}

TEST_F(StoreTest, AWandNeedsAPlayableBoardAndWithoutOneAnAdIsOffered)
{
    BootIntoGame();
    Vurl::SetMagicWands(0);
    // The restart leaves the board not yet playable, so the wand request right behind it is
    // dropped without an offer or a log entry. The same request after WaitForBoard gets both.
    Send(RestartGameEvent{});
    Send(UseMagicWandEvent{});
    EXPECT_THAT(m_Screens->Shown, IsEmpty());
    WaitForBoard();
    Send(UseMagicWandEvent{});
    EXPECT_THAT(m_Screens->Shown, ElementsAre("WatchAd"));
    EXPECT_EQ(LoggedEvents(AnalyticsEvent::CLICKED_WAND_NO_WANDS).size(), 1u);
}

TEST_F(StoreTest, OnlyAGameThatWasReallyBegunIsBookedAsLost)
{
    BootIntoGame();
    // Two seconds on the table without a move do not make a game count as begun, so the restart
    // books no loss.
    RunFor(2);
    StartGame(RestartGameEvent{});
    EXPECT_EQ(Stats().GamesLost, 0);

    const int deal = Game().DealID();
    PlayAMove();
    // The restarted game has the same deal but two reserves, so the setting is read anew when the
    // cards are dealt.
    Vurl::SetEmptyCells(2);
    StartGame(RestartGameEvent{});
    EXPECT_EQ(Stats().GamesLost, 1);
    EXPECT_EQ(Game().DealID(), deal);
    EXPECT_EQ(Board().Piles().Reserves.size(), 2u);
    EXPECT_EQ(Classic().CampaignIdx(), 1);
    EXPECT_FALSE(Vurl::AutoHint());

    // The restarts stayed on campaign step 1, whereas a new game of the campaign's difficulty
    // moves on to step 2.
    StartGame(StartClassicGameEvent{.Difficulty = 1});
    EXPECT_EQ(Classic().CampaignIdx(), 2);
    // Somewhere in these two requests the campaign ends and its index falls from 2 to 0. That is
    // logged once, with the difficulty that was left.
    StartGame(StartClassicGameEvent{.Difficulty = 4});
    StartGame(StartNumberedDealEvent{.DealNumber = 617});
    EXPECT_EQ(Classic().CampaignIdx(), 0);
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::USER_ABORTED_CAMPAIGN), ElementsAre(EventParameters{{"difficulty", 1}}));
}

TEST_F(StoreTest, ARequestDuringTheFlowOfAnotherGamePutsTheNewGameOnTheBoard)
{
    // Without quick play the deal takes its time, so after 0.2 seconds the second request arrives
    // while the first is still under way.
    Vurl::SetQuickPlay(false);
    BootIntoGame();
    Send(StartNumberedDealEvent{.DealNumber = 1});
    RunFor(0.2);
    StartGame(StartNumberedDealEvent{.DealNumber = 617});
    // The first card tells the deals apart: 7D belongs to deal 617 and JD to deal 1.
    EXPECT_EQ(Board().Piles().Tableaus[0].Cards().front().Name(), "7D");

    PlayAMove();
    Reboot();
    StartGame(StartNumberedDealEvent{.DealNumber = 1});
    // Compares addresses, because a board that held on to the state of the continued game would
    // take its moves into the wrong object.
    EXPECT_EQ(Board().GameState().get(), &Game());
    EXPECT_EQ(Board().Piles().Tableaus[0].Cards().front().Name(), "JD");
}

TEST_F(StoreTest, AGameIsContinuedEvenWithEveryMoveUndoneButNotFromItsAutoComplete)
{
    Vurl::SetQuickPlay(false);
    BootIntoGame();
    StartGame(StartDailyGameEvent{.Date = {2026, 3, 2}});
    const int deal = Game().DealID();
    PlayAMove();
    // The undo puts the cards back as they were dealt, but the count of one undo still marks the
    // game as played and worth continuing.
    Send(UseUndoEvent{});
    Reboot();
    EXPECT_EQ(Store().GameManager(), &Store().DailyGameManager());
    EXPECT_EQ(Game().Undos(), 1);
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CONTINUE_GAME),
                ElementsAre(EventParameters{{"type", "Daily"}, {"id", deal}}));

    // Saved in the middle of auto-completion, the game comes back with the same deal but from the
    // start, with no moves.
    Game().SetState(GameBoardState::AutoCompleting);
    Store().GameManager()->SaveState();
    Reboot();
    EXPECT_EQ(Game().DealID(), deal);
    EXPECT_EQ(Game().Moves(), 0);
}

TEST_F(StoreTest, ADamagedGameIsReportedOnceAndDealtAgain)
{
    BootIntoGame();
    PlayAMove();
    // Works on a copy of the live position. Taking one card away makes it impossible as a position
    // of this deal, and it has to be set and saved again for the reboot to find it.
    BoardState board = **Game().LiveBoard();
    board.Piles.back().Pop();
    Game().SetLiveBoard(Snapshot(board));
    Store().GameManager()->SaveState();
    const int deal = Game().DealID();

    Reboot();
    EXPECT_THAT(
        TakeCrashReports(),
        ElementsAre(fmt::format("[GAMEBOARD] LOAD GAME STATE - The saved position of deal {} is damaged.", deal)));
    // The fresh deal uses the deal number from the damaged record, and the game is not logged as
    // continued.
    EXPECT_EQ(Board().Piles(), Deals::Deck(deal).Deal(Game().Trevanels()));
    EXPECT_EQ(Game().Moves(), 0);
    EXPECT_THAT(LoggedEvents(AnalyticsEvent::CONTINUE_GAME), IsEmpty());

    // The new deal was saved at once.
    Reboot();
    EXPECT_THAT(TakeCrashReports(), IsEmpty());
    EXPECT_EQ(Game().DealID(), deal);
}

TEST_F(StoreTest, TheNextDailyGameIsTheNearestUnsolvedDay)
{
    BootIntoGame();
    DailyGameManager& daily = Store().DailyGameManager();
    // Leaves day 10 as the gap between solved days. The start at 18:00 must still count for its
    // calendar day.
    for (const int day : {8, 9, 11, 12, 13, 14}) {
        daily.StartNewGame(DateTime(2026, 3, day, 18, 0, 0, DateTimeKind::Local));
        daily.OnBoardCompleted();
    }
    // From 12 the gap at 10 is two days away and 15 is three. From 14 the search goes back to 10
    // instead of on to 15. From 6, itself unsolved, it moves on to 7, so the current day is not
    // offered again.
    for (const auto& [from, next] : {std::pair{8, 10}, {14, 10}, {12, 10}, {6, 7}}) {
        Send(StartNextDailyGameEvent{.Current = {2026, 3, from}});
        RunFrames(2);
        EXPECT_EQ(DateTime(Game().TimeStamp()), DateTime(2026, 3, next)) << from;
        EXPECT_EQ(Game().DealID(), DealDB::Packed().GetDailyDeal({2026, 3, next}));
    }
}

TEST_F(StoreTest, AGoalGetsAGameOnlyWhenItNeedsOneAndALostOneStaysLost)
{
    using enum EGoalIdentifier;
    BootIntoGame();
    // Winning any game needs no special deal, so the classic game on the table stays.
    StartGame(Play(WinGames));
    EXPECT_EQ(Store().GameManager(), &Classic());

    StartGame(Play(WinDifficultyHard));
    const int deal = Game().DealID();
    EXPECT_TRUE(Classic().GetCampaignIndexById(7, deal) || Classic().GetCampaignIndexById(8, deal));
    EXPECT_EQ(Classic().LastDifficulty(), 7);
    PlayAMove();
    // Asking for the same goal again keeps the running game with its move instead of dealing a new
    // one.
    StartGame(Play(WinDifficultyHard));
    EXPECT_EQ(Game().DealID(), deal);
    EXPECT_GT(Game().Moves(), 0);

    StartGame(Play(WinDailyChallenges));
    EXPECT_EQ(Game().DealType(), DealType::Daily);
    StartGame(Play(WinSpecificGame));
    EXPECT_EQ(Game().DealID(), Play(WinSpecificGame).Goal->Serialize().DealID);
    // The hard game, which had a move, is one loss. The daily game started for a goal is the
    // other, although it was given up without a move.
    EXPECT_EQ(Stats().GamesLost, 2);

    PlayAMove();
    StartGame(StartClassicGameEvent{.Difficulty = 7});
    // The specific game was booked as the third loss when the classic game replaced it. Neither
    // the reboot nor the next goal may count it again.
    Reboot();
    EXPECT_EQ(Store().GameManager(), &Classic());
    StartGame(Play(WinDifficultyEasy));
    EXPECT_EQ(Stats().GamesLost, 3);
}

TEST_F(StoreTest, AWinLeadsThroughItsScreensAndANewGameCutsThemShort)
{
    BootIntoGame();
    StartGame(StartClassicGameEvent{.Difficulty = 1, .Coins = 5});
    GoalsManager::Instance().Debug_SetGoalCompleted(0);
    FinishGame();
    // A second win event for the same game must not pay or show anything twice.
    Send(GameWonEvent{});
    // Victory 60 is 25 for the win, 3 * 10 for the records and the 5 coins that came with the
    // game. They are already in the 160 from which the level screen starts, and its 300 make 460.
    for (const char* screen : {"LevelUp", "GoalsAfterWin", "Victory 60"}) {
        ASSERT_TRUE(RunUntil([&] { return m_Screens->IsScreenOpen(); }));
        RunFor(1);
        EXPECT_EQ(m_Screens->Top(), screen);
        m_Screens->Close();
    }
    EXPECT_EQ(m_Screens->LastLevelUp->StartCoins, 160);
    EXPECT_EQ(Vurl::Coins(), 460);
    EXPECT_FALSE(ClassicGameData::Load(Constants::ClassicGameData).ActiveGameState());

    m_Screens->Shown.clear();
    StartGame(ReplayGameEvent{});
    PlayAMove();
    FinishGame();
    // A new game during the celebration drops the screens still to come. The 15 seconds leave time
    // for a late one to show up, and the win itself stays counted.
    StartGame(StartClassicGameEvent{.Difficulty = 1});
    RunFor(15);
    EXPECT_THAT(m_Screens->Shown, IsEmpty());
    EXPECT_EQ(Stats().GamesWon, 2);
    // The replayed deal was not that of the campaign's next step.
    EXPECT_EQ(Classic().CampaignIdx(), 0);

    // A push message can lead to the calendar in the middle of the celebration.
    FinishGame();
    StartGame(StartDailyGameEvent{.Date = {2026, 3, 2}});
    RunFor(15);
    EXPECT_THAT(m_Screens->Shown, IsEmpty());
}

TEST_F(StoreTest, AWinCutShortAtOnceKeepsItsCoinsAndItsLevel)
{
    BootIntoGame();
    FinishGame();
    // Starts before any screen of the win has opened. The coins and the level must therefore be
    // given when the game is won, not when a screen closes.
    StartGame(StartNumberedDealEvent{.DealNumber = 617});
    // The win, three records and the second level.
    EXPECT_EQ(Vurl::Coins(), 100 + 25 + 3 * 10 + 300);
    EXPECT_EQ(Vurl::UserXP().Lvl, 2);

    FinishGame();
    // Read before the engine is killed. Unlike in the settings test there is no pause first, so
    // the win has to be stored by itself.
    const int coins = Vurl::Coins();
    KillEngine();
    StartEngine();
    Boot();
    EXPECT_EQ(Stats().GamesWon, 2);
    EXPECT_EQ(Vurl::Coins(), coins);
}

TEST_F(StoreTest, AGoalGameGivenUpForAnotherBreaksARunOfWins)
{
    using enum EGoalIdentifier;
    BootIntoGame();
    GoalsManager& goals = GoalsManager::Instance();
    // Puts the run of wins first, which is why the checks look at the front goal.
    goals.Debug_GenerateGoals(*Play(WinGamesInSequence).Goal, *Play(WinGames).Goal, *Play(UseMagicWands).Goal);
    FinishGame();
    StartGame(Play(WinDifficultyHard));
    EXPECT_EQ(goals.CurrentGoals().front()->CurrentCount(), 1);
    // Starting the hard goal left the run at 1. Giving that game up for another goal sets it to 0,
    // even though no move was made in it.
    StartGame(Play(WinDifficultyEasy));
    EXPECT_EQ(goals.CurrentGoals().front()->CurrentCount(), 0);
}

TEST_F(StoreTest, CrashKeysDescribeTheTable)
{
    Vurl::SetQuickPlay(false);
    BootIntoGame();
    StartGame(StartNumberedDealEvent{.DealNumber = 1});
    PlayAMove();
    // 3725.5 seconds become 62:05: minutes are not turned into hours, and the half second is
    // dropped.
    Game().SetGameTime(3725.5f);
    SetGameCustomKey();
    // A numbered deal has no date, so its time stamp is the first day of year 1. Further keys are
    // allowed beside these.
    const TextTable expected{{"GameTime", "62:05"}, {"State", "Playing"}, {"BoardStates Count", "1"},
                             {"T0 Count", "6"},     {"R0 Count", "1"},    {"TimeStamp", "01/01/0001 00:00:00"}};
    EXPECT_THAT(m_AppServices->CustomKeys, testing::IsSupersetOf(expected));
}

} // namespace
} // namespace Zelmorant::Trevanel
