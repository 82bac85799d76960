#include "app/LocalPushManager.h"

#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "game/flow/TrevanelStore.h"
#include "platform/INotificationScheduler.h"
#include "recordkeeper/Vurl.h"
#include "toolkit/analytics/AnalyticsManager.h"

namespace Zelmorant::Trevanel::LocalPushNotifications {
namespace {

constexpr std::pair<std::string_view, AnalyticsEvent> kOpeningEvents[] = {
    {"complete_level", AnalyticsEvent::LOCAL_PUSH_OPEN_COMP_LVL},
    {"daily_gift", AnalyticsEvent::LOCAL_PUSH_OPEN_DAILY_GIFT},
};

INotificationScheduler& Scheduler()
{
    return Engine::Current().Service<INotificationScheduler>();
}

void Apply(LocalPushNotification& push, const auto& remote, int delay)
{
    push.SetEnabled(remote.is_available);
    push.SetDeltaTime(delay);
    if (!remote.title_key.empty() && !remote.text_key.empty())
        push.SetKeyAndText(remote.title_key, remote.text_key, false, false);
}

} // namespace

void LocalPushManager::Init()
{
    StartScheduler();
    m_IsInitialized = true;
    Vurl::RegisterAction([self = Ref(*this)] {
        if (self)
            self->OnRemoteConfigUpdated();
    });
    if (Vurl::RemoteConfigProcessed())
        OnRemoteConfigUpdated();
}

LocalPushNotification* LocalPushManager::GetLocalPush(LocalPushType type)
{
    switch (type) {
    case LocalPushType::CompleteLevel: return &m_CompleteLevel;
    case LocalPushType::DailyGift: return &m_DailyGift;
    default: return nullptr;
    }
}

void LocalPushManager::CreateAllPushNotifications() const
{
    if (m_CompleteLevel.IsEnabled() && IsGameWorthFinishing())
        CreatePush(m_CompleteLevel);
    if (m_DailyGift.IsEnabled())
        CreatePush(m_DailyGift);
}

void LocalPushManager::CreatePush(const LocalPushNotification& push)
{
    Scheduler().Schedule({push.GetTitle(), push.GetText(), push.GetTimeUntilPush(), push.GetSmallIcon(),
                          push.GetLargeIcon(), push.GetPayload()});
}

void LocalPushManager::Configure(const Element& element)
{
    for (const Element* definition : element.Data("complete-level"))
        m_CompleteLevel.Configure(*definition);
    for (const Element* definition : element.Data("daily-gift"))
        m_DailyGift.Configure(*definition);
}

void LocalPushManager::OnAppFocus(bool focused)
{
    if (!m_IsInitialized)
        return;
    if (focused)
        StartScheduler();
    else
        CreateAllPushNotifications();
}

void LocalPushManager::OnQuit()
{
    if (m_IsInitialized)
        CreateAllPushNotifications();
}

void LocalPushManager::StartScheduler()
{
    Scheduler().Start();
    ProcessInitPayload(Scheduler().OpenedFrom());
}

void LocalPushManager::ProcessInitPayload(std::string_view payload)
{
    for (const auto& [known, event] : kOpeningEvents) {
        if (EqualsIgnoreCase(payload, known))
            AnalyticsManager::LogEvent(event);
    }
}

void LocalPushManager::OnRemoteConfigUpdated()
{
    const RC_LocalPush& remote = Vurl::LocalPush();
    Apply(m_CompleteLevel, remote.complete_level, remote.complete_level.time_before_ending);
    m_CompleteLevel.SetMinTimePlayed(remote.complete_level.min_seconds_played);
    m_CompleteLevel.SetMinMoves(remote.complete_level.min_moves);
    Apply(m_DailyGift, remote.daily_gift, remote.daily_gift.seconds_after_available);
}

bool LocalPushManager::IsGameWorthFinishing() const
{
    if (!TrevanelStore::InstanceExists() || !TrevanelStore::Instance().IsGameManagerReady())
        return false;
    const GameState& game = *TrevanelStore::Instance().GameManager()->GameState();
    return game.Progress() == GameProgressState::Playing && game.Moves() >= m_CompleteLevel.MinMoves()
           && game.GameTime() >= static_cast<float>(m_CompleteLevel.MinTimePlayed());
}

} // namespace Zelmorant::Trevanel::LocalPushNotifications
