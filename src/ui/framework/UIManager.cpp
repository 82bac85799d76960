/*
 * Carries out queued requests to open and close screens, one transition at a time. ServeQueue
 * takes requests while the state is Ready, and CarryOut leaves that state when it starts a
 * transition. The screen's finished event leads to HandlePushFinished or HandlePopFinished, which
 * makes the manager ready, runs the caller's callback and serves the queue again. A closed screen
 * is either kept in the cache under its template's name or destroyed.
 */
#include "ui/framework/UIManager.h"

#include "engine/Engine.h"
#include "engine/scene/Element.h"
#include "engine/scene/Scenes.h"
#include "game/flow/Events.h"

#include <algorithm>
#include <utility>

namespace Zelmorant::Trevanel::UI {

void UIManager::QueuePush(UIScreen::ID id, UIScreen::Data data, std::string prefabName, PushedDelegate callback)
{
    if (!m_Init || GetScreen(id))
        return;
    // The identifiers in ScreenIDs.h have no default, so a push of one of them must name its
    // template.
    if (prefabName.empty())
        prefabName = id.DefaultPrefabName;
    m_Queue.emplace_back(QueuedScreenPush{id, std::move(data), std::move(prefabName), std::move(callback)});
    ServeQueue();
}

void UIManager::QueuePop(PoppedDelegate callback)
{
    if (const UIScreen* top = GetTopScreen())
        QueuePopTo(top->Id(), true, std::move(callback));
}

void UIManager::QueuePopTo(UIScreen::ID id, bool include, PoppedDelegate callback)
{
    const size_t queuedBefore = m_Queue.size();
    // Each screen gets a pop of its own, from the top down. With A over B over C and B as the
    // target, A is queued, and B too if include is set.
    for (const Ref<UIScreen>& screen : m_Stack) {
        const bool isTarget = screen->Id() == id;
        if (!isTarget || include)
            m_Queue.emplace_back(QueuedScreenPop{screen->Id()});
        if (isTarget)
            break;
    }
    // When this call queued nothing, the last entry belongs to someone else and may even be a
    // push, so the callback is dropped.
    if (m_Queue.size() > queuedBefore)
        std::get<QueuedScreenPop>(m_Queue.back()).Callback = std::move(callback);
    ServeQueue();
}

UIScreen* UIManager::GetTopScreen() const
{
    return m_Stack.empty() ? nullptr : m_Stack.front().Get();
}

bool UIManager::IsOnTop(UIScreen::ID id) const
{
    return GetTopScreen() && GetTopScreen()->Id() == id;
}

UIScreen* UIManager::GetScreen(UIScreen::ID id) const
{
    const auto found = std::ranges::find(m_Stack, id, [](const Ref<UIScreen>& screen) { return screen->Id(); });
    return found == m_Stack.end() ? nullptr : found->Get();
}

void UIManager::RefreshScreens()
{
    // The loop runs over a copy, so a refresh that changes the stack does not upset it.
    for (const Ref<UIScreen>& screen : std::vector(m_Stack))
        screen->OnRefresh();
}

void UIManager::FixSetCamera()
{
    Object().InvalidateLayout();
}

void UIManager::SetVisibility(bool visible)
{
    Object().SetActive(visible);
}

bool UIManager::IsVisible() const
{
    return Object().IsActive();
}

void UIManager::Configure(const Element& element)
{
    element.Read("bundle", m_AssetBundleName);
    element.Read("input-order-fix", m_InputOrderFixEnabled);
}

void UIManager::OnStart()
{
    FixSetCamera();
    m_Init = true;
}

// Only a waiting request needs the frames' updates, which go on if a request throws.
void UIManager::ServeQueue()
{
    SetUpdating(!m_Queue.empty());
    while (m_State == State::Ready && !m_Queue.empty()) {
        // The request leaves the queue before it is carried out, so one that throws is not tried
        // again and a nested call does not meet it twice.
        QueuedScreen next = std::move(m_Queue.front());
        m_Queue.pop_front();
        std::visit([this](auto& request) { CarryOut(std::move(request)); }, next);
    }
    SetUpdating(!m_Queue.empty());
}

void UIManager::CarryOut(QueuedScreenPush request)
{
    // Two requests for one screen may wait together, and the screen that opened first says whether the second opens.
    if (const UIScreen* open = GetScreen(request.ID); open && !open->MayOpenTwice())
        return;

    UIScreen& screen = TakeScreen(request.ID, request.PrefabName);
    if (m_InputOrderFixEnabled)
        UpdateSortOrderOverrides();

    // State, callback and subscription are set before OnPush, so that a push which finishes inside
    // that call is still heard.
    m_State = State::Push;
    m_ActivePushCallback = std::move(request.Callback);
    m_AwaitedFinish = screen.OnPushFinished.Subscribe([this](UIScreen& pushed) { HandlePushFinished(pushed); });
    try {
        // This must come before the insertion, after which the top screen is the new one.
        if (UIScreen* covered = GetTopScreen())
            covered->OnFocusLost();
        m_Stack.insert(m_Stack.begin(), screen);
        screen.OnPush(request.Data);
    } catch (...) {
        // Once the push has finished, the failure is that of a later request.
        if (m_State == State::Push)
            AbandonPush(screen);
        throw;
    }

    // A waiting request may cover or close this screen at once, so focus is given only when none
    // is left. The top is checked as well, because a push that finished inside OnPush may have let
    // other requests run.
    if (m_Queue.empty() && GetTopScreen() == &screen)
        screen.OnFocus();
    TNDispatcher::Instance().Dispatch(UIScreenOpenEvent{});
}

void UIManager::CarryOut(QueuedScreenPop request)
{
    // The screen may have been covered or closed while the request waited. The pop is then dropped
    // along with its callback.
    if (!IsOnTop(request.ID))
        return;
    UIScreen& screen = *GetTopScreen();
    m_State = State::Pop;
    m_ActivePopCallback = std::move(request.Callback);
    m_AwaitedFinish = screen.OnPopFinished.Subscribe([this](UIScreen& popped) { HandlePopFinished(popped); });

    // Whatever the contents throw, the pop must begin: only its end makes the manager ready again.
    Engine::Current().Guard([&] { screen.OnFocusLost(); });
    // From here GetScreen no longer finds the screen, so a new push of the same identifier can be
    // queued while the old window is still closing.
    m_Stack.erase(m_Stack.begin());
    if (m_Queue.empty() && GetTopScreen())
        Engine::Current().Guard([this] { GetTopScreen()->OnFocus(); });
    screen.OnPop();
    TNDispatcher::Instance().Dispatch(UIScreenClosedEvent{});
}

UIScreen& UIManager::TakeScreen(UIScreen::ID id, const std::string& prefabName)
{
    // Taking the entry out of the cache keeps an open screen from being handed out a second time.
    // The identifier is set anew because the cache goes by template name, and the last sibling
    // index puts the screen after its siblings again.
    if (const auto cached = m_Cache.extract(prefabName)) {
        UIScreen& screen = *cached.mapped();
        screen.Object().SetSiblingIndex(Object().ChildCount() - 1);
        screen.Object().SetActive(true);
        screen.SetId(id);
        return screen;
    }
    SceneObject& copy = Engine::Current().GetScenes().Instantiate(m_AssetBundleName + '/' + prefabName, &Object());
    copy.SetName(prefabName);
    UIScreen& screen = copy.Get<UIScreen>();
    screen.Setup(id, prefabName);
    return screen;
}

// A half-filled window must not stay up, nor keep every later request waiting.
void UIManager::AbandonPush(UIScreen& screen)
{
    // The screen is not in the stack yet if the covered one threw in OnFocusLost, and then this
    // removes nothing.
    std::erase(m_Stack, Ref(screen));
    screen.Object().Destroy();
    m_AwaitedFinish.Reset();
    m_ActivePushCallback = nullptr;
    m_State = State::Ready;
}

void UIManager::HandlePushFinished(UIScreen& screen)
{
    m_AwaitedFinish.Reset();
    m_State = State::Ready;
    // The field is emptied before the call, because the callback may queue a push that starts at
    // once and stores a callback of its own there.
    if (const PushedDelegate callback = std::exchange(m_ActivePushCallback, nullptr))
        callback(screen);
    ServeQueue();
}

void UIManager::HandlePopFinished(UIScreen& screen)
{
    m_AwaitedFinish.Reset();
    // The cache holds one screen for each template name, so a second copy that closes is destroyed
    // even if it asks to be kept.
    if (screen.KeepCached() && m_Cache.try_emplace(screen.PrefabName(), screen).second)
        screen.Object().SetActive(false);
    else
        screen.Object().Destroy();

    m_State = State::Ready;
    if (const PoppedDelegate callback = std::exchange(m_ActivePopCallback, nullptr))
        callback(screen.Id());
    ServeQueue();
}

void UIManager::UpdateSortOrderOverrides()
{
    int nextOrder = 0;
    // Later siblings get higher numbers, and a screen with an override uses none up. Three screens
    // of which the second overrides with 50 get 0, 50 and 1.
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (const UIScreen* screen = child->TryGet<UIScreen>())
            child->SetSortingOrder(screen->OverrideSortValue() ? *screen->OverrideSortValue() : nextOrder++);
    }
}

} // namespace Zelmorant::Trevanel::UI
