/*
 * Keeps the background's sprite in step with the chosen theme, and covers the scene during a
 * pause. The background redraws on a theme event from the store, while the cover appears at once
 * and fades only after the app resumes.
 */
#include "ui/widgets/Backgrounds.h"

#include "engine/animation/Tween.h"
#include "game/flow/Events.h"
#include "game/flow/TrevanelStore.h"
#include "game/flow/themes/ThemesManager.h"
#include "recordkeeper/Vurl.h"

namespace Zelmorant::Trevanel::UI {

void UIBG::Refresh(FluxEvent event)
{
    if (event.Is<ChangedBGThemeEvent>())
        ShowTheme();
}

void UIBG::OnStart()
{
    // Both references are fetched before anything that uses them can be called back.
    m_BG = Object().Get<Image>();
    m_Button = Object().Get<Button>();
    TrevanelStore::Instance().RegisterObserver(*this);
    m_RemoteAction = Vurl::RegisterAction([this] { OnRemoteConfig(); });
    ShowTheme();
    OnRemoteConfig();
}

void UIBG::OnDestroy()
{
    if (m_RemoteAction)
        Vurl::UnRegisterAction(*m_RemoteAction);
    // At teardown the store may be gone before this object.
    if (TrevanelStore::InstanceExists())
        TrevanelStore::Instance().UnregisterObserver(*this);
}

void UIBG::ShowTheme()
{
    if (const auto theme = ThemesManager::Instance().GetBackgroundThemeAsset())
        m_BG->SetSprite(theme->BG);
}

// No configuration lets a tap on the cloth hide the bar.
void UIBG::OnRemoteConfig()
{
    m_Button->SetEnabled(false);
}

void UIBGOverlay::OnWake()
{
    m_Root = Find("Cover");
    m_Root->SetActive(false);
}

void UIBGOverlay::OnPause(bool paused)
{
    // A fade still running from the last resume would go on to thin out and switch off the cover
    // of this pause.
    m_Lifting.Kill();
    m_Root->SetActive(true);
    m_Root->SetAlpha(1);
    if (!paused)
        m_Lifting = StartRoutine(Lift());
}

Routine UIBGOverlay::Lift()
{
    co_await Seconds(WaitTime);
    co_await Tween::Fade(m_Root, 0, FadeOutTime);
    m_Root->SetActive(false);
}

} // namespace Zelmorant::Trevanel::UI
