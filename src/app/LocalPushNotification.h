// What the game's local notifications say and when they fire. The LocalPushManager holds one of each kind.
#pragma once

#include "device/Namespace.h"
#include "engine/base/Enum.h"

#include <string>

namespace Keel {
class Element;
}

namespace Zelmorant::Trevanel::LocalPushNotifications {

KEEL_ENUM(LocalPushType, Other, CompleteLevel, DailyGift);

class LocalPushNotification {
public:
    explicit LocalPushNotification(LocalPushType type = LocalPushType::Other)
        : m_Type(type)
    {
    }
    virtual ~LocalPushNotification() = default;

    void Configure(const Element& element);

    LocalPushType Type() const { return m_Type; }
    bool IsEnabled() const { return m_Enabled; }
    std::string GetTitle() const { return Resolve(m_TitleKey, m_UseTitleKeyAsLiteral); }
    std::string GetText() const { return Resolve(m_TextKey, m_UseTextKeyAsLiteral); }
    // In seconds.
    virtual int GetTimeUntilPush() const { return 0; }
    const std::string& GetSmallIcon() const { return m_SmallImage; }
    const std::string& GetLargeIcon() const { return m_LargeImage; }
    std::string GetPayload() const { return m_Payload.empty() ? std::string(EnumName(m_Type)) : m_Payload; }

    void SetKeyAndText(std::string titleKey, std::string textKey, bool useTitleAsLiteral, bool useTextAsLiteral);
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    void SetDeltaTime(int seconds) { m_TimeDeltaBeforeEventTimeLeft = seconds; }
    void SetImages(std::string small, std::string large);
    void SetPayload(std::string payload) { m_Payload = std::move(payload); }

protected:
    int DeltaTime() const { return m_TimeDeltaBeforeEventTimeLeft; }

private:
    std::string Resolve(const std::string& key, bool isLiteral) const;

    LocalPushType m_Type;
    bool m_Enabled = true;
    bool m_UseTitleKeyAsLiteral = false;
    std::string m_TitleKey;
    bool m_UseTextKeyAsLiteral = false;
    std::string m_TextKey;
    std::string m_SmallImage;
    std::string m_LargeImage;
    int m_TimeDeltaBeforeEventTimeLeft = 3600;
    std::string m_Payload;
};

// Reminds the player of a game that was well under way.
class LocalPushCompleteLevel final : public LocalPushNotification {
public:
    LocalPushCompleteLevel()
        : LocalPushNotification(LocalPushType::CompleteLevel)
    {
    }

    int GetTimeUntilPush() const override { return DeltaTime(); }

    int MinTimePlayed() const { return m_MinTimePlayed; }
    void SetMinTimePlayed(int seconds) { m_MinTimePlayed = seconds; }
    int MinMoves() const { return m_MinMoves; }
    void SetMinMoves(int moves) { m_MinMoves = moves; }

private:
    int m_MinTimePlayed = 20;
    int m_MinMoves = 1;
};

// Tells of tomorrow's gift, the delay after midnight.
class LocalPushDailyGift final : public LocalPushNotification {
public:
    LocalPushDailyGift()
        : LocalPushNotification(LocalPushType::DailyGift)
    {
    }

    int GetTimeUntilPush() const override;
};

} // namespace Zelmorant::Trevanel::LocalPushNotifications
