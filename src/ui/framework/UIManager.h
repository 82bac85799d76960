// The stack of screens above the table. Requests to open and close them are carried out one at a time, so a closing
// window has gone before the next one comes.
//
//     UIManager::Instance().QueuePush(ScreenIDs::Shop, {}, Constants::ShopScreen);
#pragma once

#include "device/IInitializableManager.h"
#include "engine/scene/Component.h"
#include "toolkit/essentials/SceneSingleton.h"
#include "ui/framework/UIScreen.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Zelmorant::Trevanel::UI {

class UIManager : public SceneSingleton<UIManager>, public IInitializableManager {
public:
    using PushedDelegate = std::function<void(UIScreen&)>;
    using PoppedDelegate = std::function<void(UIScreen::ID)>;

    static constexpr TemplateAttribute Template{"ui/UIManager"};

    void Init() override {}
    // Until the manager's first frame, requests are dropped.
    bool IsInit() const { return m_Init; }
    // No screen is on its way in or out.
    bool IsReady() const { return m_State == State::Ready; }

    // Ignored while a screen of that ID is open. What goes wrong in opening the screen reaches the caller whose
    // request is carried out, and the screen stays closed.
    void QueuePush(UIScreen::ID id, UIScreen::Data data = {}, std::string prefabName = {},
                   PushedDelegate callback = {});
    // Closes the screen that is on top now, if it still is when its turn comes.
    void QueuePop(PoppedDelegate callback = {});
    // Closes the screens above that one, or all of them when it is not open. The callback hears of the last.
    void QueuePopTo(UIScreen::ID id, bool include, PoppedDelegate callback = {});

    // The top one first.
    const std::vector<Ref<UIScreen>>& Stack() const { return m_Stack; }
    UIScreen* GetTopScreen() const;
    bool IsOnTop(UIScreen::ID id) const;
    UIScreen* GetScreen(UIScreen::ID id) const;

    // Throws std::bad_cast for a screen of another class.
    template <class T>
    T* GetScreen(UIScreen::ID id) const
    {
        UIScreen* screen = GetScreen(id);
        return screen ? &dynamic_cast<T&>(*screen) : nullptr;
    }

    void RefreshScreens();

    // Both fit the screens to the view of the scene that is loaded now.
    void OnSceneChanged() { FixSetCamera(); }
    void FixSetCamera();

    void SetVisibility(bool visible);
    bool IsVisible() const;

private:
    enum class State { Ready, Push, Pop };

    struct QueuedScreenPush {
        UIScreen::ID ID;
        UIScreen::Data Data;
        std::string PrefabName;
        PushedDelegate Callback;
    };
    struct QueuedScreenPop {
        UIScreen::ID ID;
        PoppedDelegate Callback;
    };
    using QueuedScreen = std::variant<QueuedScreenPush, QueuedScreenPop>;

    void Configure(const Element& element) override;
    void OnStart() override;
    // Picks up what a failed push left waiting.
    void OnUpdate() override { ServeQueue(); }

    void ServeQueue();
    void CarryOut(QueuedScreenPush request);
    void CarryOut(QueuedScreenPop request);
    UIScreen& TakeScreen(UIScreen::ID id, const std::string& prefabName);
    void AbandonPush(UIScreen& screen);
    void HandlePushFinished(UIScreen& screen);
    void HandlePopFinished(UIScreen& screen);
    void UpdateSortOrderOverrides();

    std::string m_AssetBundleName = "ui";
    bool m_InputOrderFixEnabled = true;
    std::map<std::string, Ref<UIScreen>> m_Cache;
    std::deque<QueuedScreen> m_Queue;
    std::vector<Ref<UIScreen>> m_Stack;
    State m_State = State::Ready;
    PushedDelegate m_ActivePushCallback;
    PoppedDelegate m_ActivePopCallback;
    Subscription m_AwaitedFinish;
    bool m_Init = false;
};

} // namespace Zelmorant::Trevanel::UI
