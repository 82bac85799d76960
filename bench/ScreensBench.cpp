// How long each screen takes to open for the first time: its template, its layout, and its dearest early frame, in
// which its art and texts are rasterised.
#include "bench/Budget.h"
#include "platform/local/LocalDevice.h"
#include "tools/driver/Driver.h"
#include "ui/framework/UIManager.h"
#include "ui/popups/UIMessageHelper.h"

#include <algorithm>
#include <functional>

namespace Zelmorant::Trevanel::UI {
namespace {

constexpr int kEarlyFrames = 4;
// Two frames of 60 a second.
constexpr double kLimitMilliseconds = 33;

void MeasureOpening(Driving::Driver& game, const std::function<void()>& open)
{
    const auto frame = [&game] {
        game.RunFrame();
        game.Draw();
    };
    const double push = Bench::MedianMilliseconds(1, open);
    double dearest = 0;
    for (int i = 0; i < kEarlyFrames; ++i)
        dearest = std::max(dearest, Bench::MedianMilliseconds(1, frame));

    UIManager& manager = UIManager::Instance();
    Bench::CheckBudget("First opening of " + manager.GetTopScreen()->PrefabName(), push + dearest, kLimitMilliseconds,
                       "ms");
    manager.QueuePop();
    game.Wait(3);
    game.Draw();
}

BUDGET(OpeningScreens)
{
    Driving::Driver game;
    // As on a player's machine, the game starts in the language of the locale: LANG=th_TH.UTF-8 measures Thai.
    game.Device().Language = Platform::DeviceLocale::OfSystem().Language;
    game.Boot();
    game.Tap("ChooseNormal");
    game.Wait(5);
    game.Draw();

    // These IDs are named after their templates.
    using namespace ScreenIDs;
    for (const ScreenID id : {Menu, DealSelectionScreen, Tutorial, WatchAd, Settings, Statistics, Language, Games,
                              AppRater, Daily, Goals, Shop, Themes, SpinningWheel, ChooseLevel})
        MeasureOpening(game, [id] { UIManager::Instance().QueuePush(id, {}, std::string(id.Name)); });

    MeasureOpening(game, UIMessageHelper::ShowAdUnavailable);
    MeasureOpening(game, [] { UIMessageHelper::ShowCoinsOffer(100, ""); });
    MeasureOpening(game, [] { UIMessageHelper::ShowThemeOffer("bg_2"); });
    MeasureOpening(game, [] { IScreens::Instance().ShowLevelUp({}); });
    MeasureOpening(game, [] { IScreens::Instance().ShowVictory({}, 0); });
}

} // namespace
} // namespace Zelmorant::Trevanel::UI
