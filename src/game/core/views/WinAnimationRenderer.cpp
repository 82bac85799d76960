#include "game/core/views/WinAnimationRenderer.h"

#include "device/AudioConstants.h"
#include "device/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "game/core/views/FrontCardTheme.h"

namespace Zelmorant::Trevanel::Dance {
namespace {

constexpr double kFullBarSeconds = 0.15;
constexpr double kScreenOpeningSeconds = 0.3;

} // namespace

void WinAnimationRenderer::Initialize()
{
    m_Root = Find("Root");
    m_WinAnimation = Find<Animator>("Celebration");
    m_Root->SetActive(false);
}

void WinAnimationRenderer::Show(const XPState& currentXp, const XPState& targetXp, int startCoins, int endCoins)
{
    DressCards();
    // The dancers and the confetti begin whenever they become active.
    m_Root->SetActive(false);
    m_Root->SetActive(true);
    StartRoutine(m_AnimationHandle, IfRunning::Overwrite, Celebrate(currentXp, {startCoins, endCoins, targetXp}));
}

// Every image that is named after a card gets that card's face from the player's theme.
void WinAnimationRenderer::DressCards()
{
    const FrontCardTheme theme = FrontCardTheme::LoadSelected();
    for (int id = 0; id < kCardsPerDeck; ++id) {
        if (const SceneObject* dancer = m_Root->TryFind(Card::FromID(id).Name()))
            dancer->Get<Image>().SetSprite(theme.GetCardSprite(id));
    }
}

Routine WinAnimationRenderer::Celebrate(XPState currentXp, LevelUpData outcome)
{
    IScreens& screens = IScreens::Instance();
    co_await PlayThrough(AnimationIntro);

    m_WinAnimation->Play(AnimationIdle);
    screens.ShowLevelBar(currentXp, outcome.XP);
    co_await Until([&screens] { return !screens.IsLevelBarAnimating(); });
    co_await Seconds(kFullBarSeconds);
    screens.HideLevelBar();
    co_await Until([&screens] { return !screens.IsLevelBarShowing(); });

    // The level falls with the first win after the statistics were reset, which is nothing to celebrate.
    if (currentXp.Lvl < outcome.XP.Lvl) {
        AudioManager::Instance().PlayAudioClip(AudioConstants::LevelUp);
        screens.ShowLevelUp(outcome);
        co_await Seconds(kScreenOpeningSeconds);
        co_await Until([&screens] { return !screens.IsLevelUpOnTop(); });
    }

    co_await PlayThrough(AnimationOutro);
    m_Root->SetActive(false);
}

Routine WinAnimationRenderer::PlayThrough(const char* clip)
{
    m_WinAnimation->Play(clip);
    co_await Seconds(m_WinAnimation->Length(clip));
}

} // namespace Zelmorant::Trevanel::Dance
