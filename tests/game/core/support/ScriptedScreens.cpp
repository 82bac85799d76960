/*
 * Records requests as text and keeps the open screens on a stack, so that a test can read what was
 * asked and answer the top one. Calls that open a screen end in Open, which answers at once if
 * AutoAnswer is set. The level bar is just two moments in engine time, which its queries compare
 * with the present.
 */
#include "tests/game/core/support/ScriptedScreens.h"

#include "engine/Engine.h"

#include <limits>

#include <fmt/format.h>

namespace Zelmorant::Trevanel {
namespace {

constexpr double kBarFillSeconds = 1.24;
constexpr double kBarHideSeconds = 0.3;

double Now()
{
    return Engine::Current().Time();
}

} // namespace

void ScriptedScreens::Open(const std::string& name, UIMessageCallback onAnswer)
{
    Shown.push_back(name);
    m_Open.push_back({name, std::move(onAnswer)});
    if (AutoAnswer)
        Answer(*AutoAnswer);
}

void ScriptedScreens::Answer(UIMessageResponse response)
{
    // The callback is copied and its screen popped before it runs, because it may open or answer
    // another screen and so change m_Open.
    const UIMessageCallback onAnswer = m_Open.at(m_Open.size() - 1).OnAnswer;
    m_Open.pop_back();
    if (onAnswer)
        onAnswer(response);
}

void ScriptedScreens::ShowVictory(const VictoryData& records, int coins)
{
    LastVictory = records;
    Open(fmt::format("Victory {}", coins));
}

void ScriptedScreens::ShowLevelUp(const LevelUpData& data)
{
    LastLevelUp = data;
    Open("LevelUp");
}

void ScriptedScreens::ShowBuyThemeConfirmation(int cost, UIMessageCallback onAnswer)
{
    Open(fmt::format("BuyThemeConfirmation {}", cost), std::move(onAnswer));
}

void ScriptedScreens::Offer(const std::string& kind, int amount, const std::string& giftName)
{
    Open(fmt::format("{} {}{}{}", kind, amount, giftName.empty() ? "" : " ", giftName));
}

void ScriptedScreens::RemoveResource(Resource item, int startValue, int endValue, Ref<SceneObject>, float)
{
    RemovedResources.push_back(fmt::format("{} {} -> {}", EnumName(item), startValue, endValue));
}

void ScriptedScreens::ShowLevelBar(const XPState& from, const XPState& to)
{
    LevelBars.push_back(fmt::format("{} -> {}", from.Lvl, to.Lvl));
    m_BarFullAt = Now() + kBarFillSeconds;
    // The bar stays until HideLevelBar is called, as infinity is later than the engine's time.
    m_BarGoneAt = std::numeric_limits<double>::infinity();
}

void ScriptedScreens::HideLevelBar()
{
    // The earlier end wins, so hiding a second time doesn't keep the bar longer.
    m_BarGoneAt = std::min(m_BarGoneAt, Now() + kBarHideSeconds);
}

bool ScriptedScreens::IsLevelBarAnimating() const
{
    return Now() < m_BarFullAt;
}

bool ScriptedScreens::IsLevelBarShowing() const
{
    return Now() < m_BarGoneAt;
}

void ScriptedScreens::ShowTooltip(const std::string& channel, const std::string& message, Color, int)
{
    Tooltips.push_back(channel + ": " + message);
}

} // namespace Zelmorant::Trevanel
