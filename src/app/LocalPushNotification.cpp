#include "app/LocalPushNotification.h"

#include "engine/Engine.h"
#include "engine/scene/Element.h"
#include "toolkit/localization/LocalizationManager.h"

#include <algorithm>
#include <limits>

namespace Zelmorant::Trevanel::LocalPushNotifications {

void LocalPushNotification::Configure(const Element& element)
{
    element.Read("enabled", m_Enabled);
    element.Read("title-key", m_TitleKey);
    element.Read("literal-title", m_UseTitleKeyAsLiteral);
    element.Read("text-key", m_TextKey);
    element.Read("literal-text", m_UseTextKeyAsLiteral);
    element.Read("small-image", m_SmallImage);
    element.Read("large-image", m_LargeImage);
    element.Read("delay", m_TimeDeltaBeforeEventTimeLeft);
    element.Read("payload", m_Payload);
    element.RejectUnclaimedAttributes();
}

void LocalPushNotification::SetKeyAndText(std::string titleKey, std::string textKey, bool useTitleAsLiteral,
                                          bool useTextAsLiteral)
{
    m_TitleKey = std::move(titleKey);
    m_TextKey = std::move(textKey);
    m_UseTitleKeyAsLiteral = useTitleAsLiteral;
    m_UseTextKeyAsLiteral = useTextAsLiteral;
}

void LocalPushNotification::SetImages(std::string small, std::string large)
{
    m_SmallImage = std::move(small);
    m_LargeImage = std::move(large);
}

// Only the game's own two kinds have texts in the tables.
std::string LocalPushNotification::Resolve(const std::string& key, bool isLiteral) const
{
    if (isLiteral || key.empty())
        return key;
    return m_Type == LocalPushType::Other ? "" : LocalizationManager::Instance().GetTextValue(key);
}

int LocalPushDailyGift::GetTimeUntilPush() const
{
    using Limits = std::numeric_limits<int>;
    const DateTime now = Engine::Current().GetClock().Now();
    const double seconds = TotalSeconds(now.Date().AddDays(1) - now) + DeltaTime();
    return static_cast<int>(std::clamp<double>(seconds, Limits::min(), Limits::max()));
}

} // namespace Zelmorant::Trevanel::LocalPushNotifications
