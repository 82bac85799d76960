// What a screen shows and does, inside its window. A content finds its children and binds its buttons when it wakes,
// fills them in OnPush, and closes its screen by calling m_OnClose, which does nothing once the screen is closing.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/UIScreen.h"
#include "ui/framework/UIWindow.h"

#include <functional>

namespace Zelmorant::Trevanel {
class TrevanelStore;
}

namespace Zelmorant::Trevanel::UI {

class AUIWindowContent : public Component {
public:
    // Before every push.
    virtual void OnSetup(std::function<void()> onClose, UIWindow& window, UIWindow::TitleAction onTitleChanged);

    virtual void OnPush(const UIScreen::Data& data) = 0;
    // The window starts to close. Unless the screen is cached, the content and its routines end when it has.
    virtual void OnPop() {}
    virtual void OnFocus() {}
    virtual void OnFocusLost() {}
    virtual void OnRefresh() {}

protected:
    std::function<void()> m_OnClose;
    UIWindow::TitleAction m_OnTitleChanged;
    Ref<TrevanelStore> m_Store;
    Ref<UIWindow> m_Window;
};

} // namespace Zelmorant::Trevanel::UI
