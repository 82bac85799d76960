/*
 * Brings the game up in one routine, from the splash to the loaded game scene. Run awaits its
 * steps in order, and each that succeeds moves the bar. A step that throws inside RunStep or
 * InstantiateSingleton is reported and passed over, unless the singleton is essential: then the
 * engine is told to fail and the routines are killed. The waits for the remote config and for an
 * ad to arrive are bounded by real time.
 */
#include "app/Bootstrapper.h"

#include "app/FirebaseManager.h"
#include "app/StartupSteps.h"
#include "device/Constants.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/flow/TrevanelStore.h"
#include "platform/IDevice.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/ads/AdsManager.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/essentials/AssetBundleManager.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <cmath>

namespace Zelmorant::Trevanel {
namespace {

constexpr char kProgress[] = "Progress";
constexpr int kFrameRate = 60;
// In seconds. The remote time-out is saved with the records, so a wild one would hold the splash at every start.
constexpr int kLongestAdWait = 30;

double RealTime()
{
    return Engine::Current().RealTime();
}

// Before analytics is up, this reaches only the log.
void ReportFailure(const std::string& message, const std::exception& cause, float progress)
{
    // Set before the exception is logged, so that the key already holds the progress of the step
    // that failed.
    AnalyticsManager::SetCustomKey("Bootstrap", Format("{0}", progress));
    AnalyticsManager::LogException("[Bootstrap] " + message, cause);
}

} // namespace

void Bootstrapper::OnWake()
{
    // Run and ShowProgress use these three without a check, so they must be found before the
    // routine starts.
    m_VersionTxt = Find<Label>("Version");
    m_PercentageTxt = Find<Label>("Percentage");
    m_BarAnimator = Find<Animator>("Bar");
}

void Bootstrapper::OnStart()
{
    StartRoutine(Run());
}

Routine Bootstrapper::Run()
{
    Engine& engine = Engine::Current();
    engine.SetKeepsScreenAwake(true);
    engine.SetTargetFrameRate(kFrameRate);
    m_VersionTxt->SetText("v" + engine.Service<IDevice>().App().Version);

    co_await InstantiateSingleton("managers/AssetBundleManager", 0.05f, Need::Essential);
    // A finished Init is not enough here: the later steps start only once the manager reports
    // itself initialized.
    co_await Until([] { return AssetBundleManager::HasInstance() && AssetBundleManager::Instance().Initialized(); });
    co_await RunStep("InternetChecker", Startup::InstantiateInternetChecker, 0.1f);
    co_await InstantiateSingleton("managers/LocalizationManager", 0.15f, Need::Essential);
    co_await InstantiateFirebase(0.2f);
    co_await RunStep("Analytics", Startup::InitializeAnalytics, 0.23f);
    co_await InitializeVurl(0.25f);
    co_await WaitForRemoteConfig();

    Startup::InitializeGameServices();
    co_await RunStep("Amazon", Startup::InitializeAmazonManager, 0.28f);
    co_await RunStep("Pubmatic", Startup::InitializePubmaticManager, 0.3f);
    co_await RunStep("AppHarbr", Startup::InstantiateAppHarbr, 0.33f);
    co_await RunStep("Adjust", Startup::InitializeAdjust, 0.35f);
    co_await RunStep("Ads", Startup::InstantiateAdsManager, 0.4f);

    co_await InstantiateSingleton("sounds/AudioManager", 0.5f);
    co_await InstantiateSingleton("managers/DeviceUtils", 0.6f);
    co_await InstantiateSingleton("managers/TrevanelStore", 0.7f, Need::Essential);
    co_await InstantiateSingleton("managers/ThemesManager", 0.75f, Need::Essential);
    co_await InstantiateSingleton("ui/UIManager", 0.8f, Need::Essential);
    co_await InstantiateSingleton("managers/LocalPushManager", 0.85f);
    co_await InstantiateSingleton("managers/GiftsManager", 0.9f);

    // The bar's last step was 0.9; the rest is left for the ad and the scene load, after which
    // LaunchGame sets it to 1.
    co_await ShowColdStartAd();
    LaunchGame();
}

// Moves the bar only after both the copy and its Init have succeeded, so an exception from either
// leaves it where it was.
Routine Bootstrapper::InstantiateSingleton(std::string templatePath, float progress, Need need)
{
    try {
        const SceneObject& copy = Engine::Current().GetScenes().Instantiate(templatePath);
        if (auto* manager = copy.TryGet<IInitializableManager>())
            manager->Init();
        ShowProgress(progress);
    } catch (const std::exception& error) {
        // Keeps what follows the last slash: "ui/UIManager" gives "UIManager". Without a slash,
        // npos + 1 wraps to 0 and the whole path is kept.
        const std::string name = templatePath.substr(templatePath.rfind('/') + 1);
        ReportFailure("Instantiate failed " + name, error, progress);
        if (need == Need::Essential) {
            Engine::Current().Fail("Cannot start the " + name + ": " + error.what());
            // Run must not go on to the steps that use the missing singleton.
            KillRoutines();
        }
    }
    co_await NextFrame();
}

Routine Bootstrapper::InstantiateFirebase(float progress)
{
    co_await InstantiateSingleton("managers/FirebaseManager", progress);
    // A moment, not a span. It is taken before the wait below, so time spent loading already
    // counts against the time-out in WaitForRemoteConfig.
    m_TimeSinceFirebaseInit = RealTime();
    // After a failed instantiation there may be no instance, and then there is no state to wait
    // for.
    co_await Until([] {
        return !FirebaseManager::HasInstance() || FirebaseManager::Instance().State() != FirebaseStateType::Loading;
    });
}

Routine Bootstrapper::InitializeVurl(float progress)
{
    // Unlike the others, this step moves the bar even when it fails.
    ShowProgress(progress);
    co_await RunStep("Vurl", Startup::InitializeVurl, progress);
    // A fetch that needs no network takes two frames, one for the defaults and one for the values.
    co_await NextFrame();
}

// Calls the work directly, so it has returned or thrown before the frame is given up. A failure
// skips only this step's progress; the next success moves the bar past it.
Routine Bootstrapper::RunStep(std::string name, void (*work)(), float progress)
{
    try {
        work();
        ShowProgress(progress);
    } catch (const std::exception& error) {
        ReportFailure(name + " initialization failed", error, progress);
    }
    co_await NextFrame();
}

Routine Bootstrapper::WaitForRemoteConfig()
{
    // What is left of the time-out, not its full length: with a time-out of 5 seconds and 2
    // already gone, 3 remain. At 0 or below, the start goes on at once.
    const double wait = m_TimeSinceFirebaseInit + TimeToWaitForFirebase - RealTime();
    if (!Vurl::RemoteConfigProcessed() && wait > 0)
        co_await Seconds(wait);
}

Routine Bootstrapper::ShowColdStartAd()
{
    if (!Vurl::CanShowColdStartAOAD() || !AdsManager::HasInstance())
        co_return;
    AdsManager& ads = AdsManager::Instance();
    // The cap only shortens the remote value: 90 becomes 30 and 5 stays 5. Zero or less puts the
    // deadline at or before now, so no time is spent waiting for an ad.
    const double deadline = RealTime() + std::min(Vurl::Ads().availability.app_open.splash_timeout, kLongestAdWait);
    co_await Until([&] { return ads.HasAppOpenAd() || RealTime() >= deadline; });
    // Either an ad or the deadline can end the wait, so this asks which it was.
    if (!ads.HasAppOpenAd())
        co_return;
    ads.ShowAppOpenAd();
    co_await Until([&ads] { return ads.GetAppOpenAdState() != AppOpenAdState::Showing; });
}

void Bootstrapper::LaunchGame()
{
    Engine& engine = Engine::Current();
    try {
        // The load is additive, and this scene's bar is still used after it. If it throws, the
        // managers below are not told that the game has started.
        engine.GetScenes().Load(Constants::SceneNameGame, LoadMode::Additive);
    } catch (const std::exception& error) {
        return engine.Fail(std::string("Cannot load the game scene: ") + error.what());
    }
    m_BarAnimator->SetFloat(kProgress, 1);
    UI::UIManager::Instance().OnSceneChanged();
    TrevanelStore::Instance().OnBoostrapSuccess();
}

void Bootstrapper::ShowProgress(float progress)
{
    m_BarAnimator->SetFloat(kProgress, progress);
    // Rounded, not cut, since fractions such as 0.7f have no exact binary form and a product just
    // under a whole number would lose one.
    m_PercentageTxt->SetText(Format("{0}%", std::lround(progress * 100)));
}

} // namespace Zelmorant::Trevanel
