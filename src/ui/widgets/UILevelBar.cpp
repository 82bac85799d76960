/*
 * Shows, fills and hides the level bar through routines on separate handles for the win, the outro
 * and the fade. Appear serves both the plain and the win entry, and cancels an outro or fade in
 * progress. IsUp is false during the outro, which lets Show bring a leaving bar back.
 */
#include "ui/widgets/UILevelBar.h"

#include "device/AudioManager.h"
#include "engine/animation/Tween.h"

#include <cstdint>

namespace Zelmorant::Trevanel::UI {
namespace {

// Seconds.
constexpr float kFillDelay = 0.2f;
constexpr float kFillTime = 1.24f;
constexpr float kRestAfterFill = 0.06f;
constexpr float kCoverFadeTime = 0.2f;
// The bar cannot be dimmed as the screens are, and a faint one would let the table's readouts show through it.
constexpr float kCoveredAlpha = 0;

std::int64_t Wins(const XPState& xp, int extraWins)
{
    return std::int64_t{xp.CurrentLvlGames} + extraWins;
}

float Progress(const XPState& xp, int extraWins)
{
    // At least 1, so a level that needs no wins does not divide by 0. With 3 of 5 wins the bar
    // stands at 0.6, and with one extra at 0.8.
    const auto needed = static_cast<float>(std::max(1, xp.TotalGamesForNextLvl));
    return std::clamp(static_cast<float>(Wins(xp, extraWins)) / needed, 0.f, 1.f);
}

} // namespace

void UILevelBar::Show(const XPState& xp)
{
    if (!IsUp())
        Appear(xp, false);
}

void UILevelBar::ShowWinAnimation(const XPState& before, const XPState& after)
{
    if (!IsUp())
        StartRoutine(m_AnimHandle, IfRunning::Overwrite, DoWin(before, after));
}

void UILevelBar::Hide()
{
    if (!IsUp())
        return;
    // A killed win routine never reaches its last line, so the animating flag is cleared here.
    m_AnimHandle.Kill();
    m_IsAnimating = false;
    m_HideHandle = StartRoutine(DoHide());
}

void UILevelBar::SetCovered(bool covered)
{
    if (IsUp())
        StartRoutine(m_FadeHandle, IfRunning::Overwrite, FadeTo(covered ? kCoveredAlpha : 1));
}

void UILevelBar::Initialize()
{
    m_Root = Find("Root");
    m_Animation = Object().Get<Animator>();
    m_BarAnimator = Find<Animator>("Bar");
    m_LevelTxt = Find("Level");
    m_WinsTxt = Find("Wins");
    m_Root->SetActive(false);
}

void UILevelBar::Appear(const XPState& xp, bool win)
{
    // A running outro would switch the root off after its wait, and a running fade would keep
    // changing the alpha set below.
    m_HideHandle.Kill();
    m_FadeHandle.Kill();
    m_Root->SetAlpha(1);
    m_IsShowing = true;
    // Kept for DoHide, which picks the outro that matches this intro.
    m_Win = win;
    // On a win the text already counts the new win while the bar still stands at the old progress:
    // "4" of 5 over a bar at 0.6, which DoWin then fills to 0.8.
    RenderTexts(xp, win ? 1 : 0);
    SetProgress(Progress(xp, 0));
    m_Root->SetActive(true);
    m_Animation->Play(win ? AnimationWinIntro : AnimationIntro);
}

void UILevelBar::RenderTexts(const XPState& xp, int extraWins)
{
    m_LevelTxt.SetText(Format("{0} {1}", Localized(LocalizationKeyEnum::LEVEL), xp.Lvl));
    m_WinsTxt.SetText(Localized(LocalizationKeyEnum::XP_WINS, Wins(xp, extraWins), xp.TotalGamesForNextLvl));
}

void UILevelBar::SetProgress(float progress)
{
    m_BarAnimator->SetFloat("Progress", progress);
}

Routine UILevelBar::DoWin(XPState before, XPState after)
{
    m_IsAnimating = true;
    Appear(before, true);
    co_await Seconds(m_Animation->Length(AnimationWinIntro) + kFillDelay);

    AudioManager::Instance().PlayAudioClip(AudioConstants::ChargeBar);
    co_await Tween::Value(Progress(before, 0), Progress(before, 1), kFillTime,
                          [this](float progress) { SetProgress(progress); });
    co_await Seconds(kRestAfterFill);

    // On a new level the bar has filled under the old level's texts; only now does it drop to 0
    // and show the new level.
    if (before.Lvl != after.Lvl) {
        SetProgress(0);
        RenderTexts(after, 0);
    }
    m_IsAnimating = false;
}

Routine UILevelBar::FadeTo(float alpha)
{
    co_await Tween::Fade(m_Root, alpha, kCoverFadeTime);
}

Routine UILevelBar::DoHide()
{
    const char* outro = m_Win ? AnimationWinOutro : AnimationOutro;
    m_Animation->Play(outro);
    co_await Seconds(m_Animation->Length(outro));
    // Still true until here, so IsShowing covers the outro as well.
    m_IsShowing = false;
    m_Root->SetActive(false);
}

} // namespace Zelmorant::Trevanel::UI
