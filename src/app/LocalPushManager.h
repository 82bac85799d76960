// Schedules the game's local notifications whenever the player leaves, and tells analytics when one of them brought
// the player back.
#pragma once

#include "app/LocalPushNotification.h"
#include "device/IInitializableManager.h"
#include "toolkit/essentials/SceneSingleton.h"

#include <string_view>

namespace Zelmorant::Trevanel::LocalPushNotifications {

class LocalPushManager : public SceneSingleton<LocalPushManager>, public IInitializableManager {
public:
    void Init() override;
    bool IsInitialized() const { return m_IsInitialized; }

    // Null for a type that the game has no notification of.
    LocalPushNotification* GetLocalPush(LocalPushType type);

    void CreateAllPushNotifications() const;
    static void CreatePush(const LocalPushNotification& push);

private:
    void Configure(const Element& element) override;
    void OnAppFocus(bool focused) override;
    void OnQuit() override;

    static void StartScheduler();
    static void ProcessInitPayload(std::string_view payload);
    void OnRemoteConfigUpdated();
    bool IsGameWorthFinishing() const;

    LocalPushCompleteLevel m_CompleteLevel;
    LocalPushDailyGift m_DailyGift;
    bool m_IsInitialized = false;
};

} // namespace Zelmorant::Trevanel::LocalPushNotifications
