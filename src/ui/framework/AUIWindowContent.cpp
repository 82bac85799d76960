/*
 * Stores the callbacks, store and window that a content relies on, so an override of OnSetup must
 * still call this one.
 */
#include "ui/framework/AUIWindowContent.h"

#include "game/flow/TrevanelStore.h"

namespace Zelmorant::Trevanel::UI {

void AUIWindowContent::OnSetup(std::function<void()> onClose, UIWindow& window, UIWindow::TitleAction onTitleChanged)
{
    m_OnClose = std::move(onClose);
    m_OnTitleChanged = std::move(onTitleChanged);
    m_Store = TrevanelStore::Instance();
    m_Window = window;
}

} // namespace Zelmorant::Trevanel::UI
