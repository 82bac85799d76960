// The store's life: start-up, the load flow, push messages, pause and quit.
#include "game/flow/TrevanelStore.h"

#include "device/AudioManager.h"
#include "device/Constants.h"
#include "engine/scene/Assets.h"
#include "game/core/board/GameBoard.h"
#include "game/core/views/GameAssets.h"
#include "game/flow/BoardHost.h"
#include "game/flow/IAppServicesManager.h"
#include "game/flow/themes/ThemesManager.h"
#include "game/reports/SnapshotHandler.h"
#include "platform/IReachability.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/analytics/LoadOrRecreate.h"
#include "toolkit/localization/LocalizationManager.h"

#include <variant>

namespace Zelmorant::Trevanel {

namespace {

constexpr float kLowBattery = 0.3f;
constexpr int kLowBatteryFrameRate = 30;
constexpr int kFrameRate = 60;

constexpr double kAppMessageDelay = 1;
constexpr double kConnectionReportDelay = 2;
constexpr double kMinutesAwayForGift = 15;

DateTime Now()
{
    return Engine::Current().GetClock().Now();
}

// Whether it offers anything.
bool ShowOffer(const OfferParams& offer)
{
    // Coins win when a message carries both. With neither amount above zero no screen opens, and
    // the caller logs no event.
    if (offer.Coins > 0)
        IScreens::Instance().ShowCoinsOffer(offer.Coins, "");
    else if (offer.Wands > 0)
        IScreens::Instance().ShowWandsOffer(offer.Wands, "");
    return offer.Coins > 0 || offer.Wands > 0;
}

// Handles the kinds that open a screen or grant a theme. Those that start a game are taken by
// StartGameOfMessage beforehand, and an empty offer or theme id ends here without effect.
void ShowScreenOfMessage(const IOpenParams& openParams)
{
    const auto* offer = std::get_if<OfferParams>(&openParams);
    const auto* theme = std::get_if<ThemeParams>(&openParams);
    if (offer && ShowOffer(*offer)) {
        AnalyticsManager::LogEvent(AnalyticsEvent::RECEIVED_OFFER_FROM_MSG);
    } else if (theme && !theme->ThemeID.empty()) {
        GrantAndAnnounceTheme(theme->ThemeID);
        // Received, whether or not the theme was new.
        AnalyticsManager::LogEvent(AnalyticsEvent::RECEIVED_OFFER_FROM_MSG);
    } else if (std::holds_alternative<DailyParams>(openParams)) {
        IScreens::Instance().ShowScreen(PlainScreen::Daily);
        AnalyticsManager::LogEvent(AnalyticsEvent::PLAYED_CHALLENGE_FROM_MSG);
    } else if (std::holds_alternative<MissionParams>(openParams)) {
        IScreens::Instance().ShowScreen(PlainScreen::Goals);
    }
}

std::string DescribeConnection()
{
    const IReachability* reachability = Engine::Current().FindService<IReachability>();
    // A platform without the service is treated like one that cannot tell.
    switch (reachability ? reachability->Status() : ConnectionStatus::Unknown) {
    case ConnectionStatus::Online: return "ONLINE";
    case ConnectionStatus::Offline: return "OFFLINE";
    default: return "UNKNOWN";
    }
}

void ReportThemeAfterOffer()
{
    // The equality limits the report to a single session number; later sessions do not match
    // again.
    if (Vurl::ReceivedOffer() && Vurl::SessionCount() == Vurl::Gifts().session_to_report_theme) {
        AnalyticsManager::LogEvent(AnalyticsEvent::USER_THEME_AFTER_OFFER,
                                   {{AnalyticsParam::ID, ThemesManager::Instance().BackgroundThemeID()}});
    }
}

} // namespace

GameBoard* TrevanelStore::CurrentBoard() const
{
    return m_CurrentBoard.Get();
}

void TrevanelStore::Initialize()
{
    BaseSceneStore::Initialize();
    Engine::Current().Provide<IBoardHost>(std::make_shared<BoardHost>());
    // Both times start equal, so a resume with no pause before it counts from the launch.
    m_LaunchTime = m_LastBackgroundTime = Now();
    StartRoutine(FollowBattery());

    // Comes before the lines below, which take the games won and the total games from the
    // statistics.
    LoadDataFiles();
    Vurl::UpdateUserXP(m_StatsData.GamesWon);
    m_ClassicGameManager.emplace(m_StatsData.TotalGames());
    m_DailyGameManager.emplace();
    m_GoalsGameManager.emplace();
    // The handler gets a function and not a pointer, because no board is on the table yet and the
    // current one can change.
    m_SnapshotHandler = std::make_unique<Snapshots::SnapshotHandler>(*this, [this] { return CurrentBoard(); });

    if (IAppServicesManager* appServices = IAppServicesManager::Find(); appServices && Vurl::SeenPush())
        appServices->SetupMessaging();
    LocalizationManager::Instance().ChangeLanguage(Vurl::LanguageCode());
    AudioManager::Instance().AllowEffects();
    PlayMusic();
    StartRoutine(m_RegisterUserHandle, IfRunning::Abort, RegisterNewUser());
    ListenToAds();
}

void TrevanelStore::LoadDataFiles()
{
    m_StatsData =
        LoadOrRecreate<StatisticsData>(Constants::StatsData, "[TrevanelStore] Failed to load stats data: {0} -> {1}");
    m_StatsData.Initialize();
    m_SpinnerData = LoadOrRecreate<Trevanel::SpinnerData>(
        Constants::SpinnerData, "[TrevanelStore] Failed to load current spinner data: {0} -> {1}");
    m_SpinnerData.Initialize();
}

void TrevanelStore::PlayMusic()
{
    AudioManager::Instance().PlayAudioTrack(AudioConstants::MusicBG, true, 0);
}

Routine TrevanelStore::RegisterNewUser()
{
    if (Vurl::SessionCount() > 1)
        co_return;
    // The service is looked up anew at each check, since it may be provided after the store wakes.
    // If its start fails for good, the wait does not end and the property stays unset.
    co_await Until([] { return IAppServicesManager::Find() && IAppServicesManager::Find()->IsInitialized(); });
    AnalyticsManager::SetUserProperty("first_open_time", ToText(Engine::Current().GetClock().UtcNow().UnixSeconds()));
}

void TrevanelStore::OnBoostrapSuccess()
{
    StartRoutine(m_LoadHandle, IfRunning::Abort, LoadTrevanel());
}

// Leaves the bootstrap scene, fetches the board's template, opens the first screen or game and
// then marks the store ready. The last wait delays just the connection report.
Routine TrevanelStore::LoadTrevanel()
{
    co_await NextFrame();
    Engine::Current().GetScenes().Unload(Constants::SceneNameBootstrap);
    co_await NextFrame();
    // Fetched ahead of OpenFirstScreenOrGame, which may start a game at once.
    m_BoardTemplate = &Engine::Current().GetAssets().LoadTemplate(GameAssetPath(Constants::GameBoardAssetName));

    OpenFirstScreenOrGame();
    ReportThemeAfterOffer();
    StartRoutine(m_BannerHandle, IfRunning::Overwrite, ShowBanner());
    // Set after the first screen or game is open; OnPause gives no gift before that.
    m_IsReady = true;

    co_await Seconds(kConnectionReportDelay);
    AnalyticsManager::SetUserProperty("USER_CONNECTION_STATUS", DescribeConnection());
}

void TrevanelStore::OpenFirstScreenOrGame()
{
    IAppServicesManager* appServices = IAppServicesManager::Find();
    // Taken once and kept here, because a second call would not return it again.
    const std::optional<IOpenParams> message = appServices ? appServices->TakeOpenAppParams() : std::nullopt;

    // In the first session the level choice goes ahead of a message, even one that asks for a
    // game. The message follows after its delay.
    if (Vurl::SessionCount() == 1 && Vurl::GameSetup().show_choose_level) {
        IScreens::Instance().ShowScreen(PlainScreen::ChooseLevel);
    } else {
        // A returning player without a category gets one derived from the last difficulty played.
        if (Vurl::SessionCount() > 1 && m_ClassicGameManager->UserCategory() == UserDifCategory::NotSet)
            m_ClassicGameManager->SetUserCategory(m_ClassicGameManager->LastDifficulty());
        // The message's game replaces the usual first game. Returning here keeps the message from
        // being acted on a second time below.
        if (message && StartGameOfMessage(*message))
            return;
        OpenFirstGame();
    }
    if (message)
        ReceiveAppMessage(*message);
}

// Continues the first mode that has a game to continue, or else starts a classic one.
void TrevanelStore::OpenFirstGame()
{
    // The order is the priority: with a classic and a daily game both open, the classic one is
    // continued.
    const std::initializer_list<IGameManager*> modes{&ClassicGameManager(), &DailyGameManager(), &GoalsGameManager()};
    for (IGameManager* mode : modes) {
        if (mode->CanBeContinued()) {
            SetGameManager(*mode);
            return ContinueGame(true);
        }
    }
    SetGameManager(ClassicGameManager());
    m_ClassicGameManager->StartNewGame(0);
    StartNewGame(true);
}

// False for a message that asks for no game.
bool TrevanelStore::StartGameOfMessage(const IOpenParams& openParams)
{
    const auto* level = std::get_if<PlayLevelParams>(&openParams);
    const auto* challenge = std::get_if<ChallengeParams>(&openParams);
    // A level request goes the same way as a challenge but pays 0 extra coins.
    if (level)
        OnClassicGameRequestReceived(level->Difficulty, 0);
    else if (challenge)
        OnClassicGameRequestReceived(challenge->Difficulty, challenge->Coins);
    return level || challenge;
}

void TrevanelStore::ReceiveAppMessage(const IOpenParams& openParams)
{
    StartRoutine(m_AppRcvHandle, IfRunning::Abort, OnAppMessageReceived(openParams, kAppMessageDelay));
}

// The message is taken by value, as the routine outlives the call that started it. A reference
// could point to a message that is gone after the delay.
Routine TrevanelStore::OnAppMessageReceived(IOpenParams openParams, double delay)
{
    co_await Seconds(delay);
    if (!StartGameOfMessage(openParams))
        ShowScreenOfMessage(openParams);
}

// The frame rate matters only while frames come, and so does the battery.
Routine TrevanelStore::FollowBattery()
{
    while (true) {
        // A device that does not report its battery gives a negative level, which counts as low.
        Engine& engine = Engine::Current();
        // The limit itself counts as low: 0.3 gives 30 frames a second, 0.31 gives 60.
        engine.SetTargetFrameRate(engine.BatteryLevel() <= kLowBattery ? kLowBatteryFrameRate : kFrameRate);
        co_await Sometime(0);
    }
}

void TrevanelStore::OnPause(bool isPaused)
{
    if (isPaused) {
        // A scheduled save would wait for frames, and a game in the background may be ended before it gets another.
        Vurl::Save();
        // The mark from which the next resume measures the time away.
        m_LastBackgroundTime = Now();
        return;
    }
    // 1200 seconds away make 20 minutes, enough for a gift; exactly 15 minutes are not. The ad
    // call below gets the same figure, whether or not a gift was given.
    const double minutesAway = TotalSeconds(Now() - m_LastBackgroundTime) / kSecondsPerMinute;
    // Before the store is ready there is nothing to show a gift on. The first game's flow will find it.
    if (minutesAway > kMinutesAwayForGift && m_IsReady)
        GiveAvailableGift();
    ShowAppOpenAdAfter(minutesAway);
}

void TrevanelStore::OnQuit()
{
    // Saves before the base store shuts down.
    Vurl::Save();
    BaseSceneStore::OnQuit();
}

} // namespace Zelmorant::Trevanel
