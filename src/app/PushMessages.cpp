#include "app/PushMessages.h"

#include "device/Constants.h"
#include "device/Namespace.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace Zelmorant::Trevanel {
namespace {

constexpr char MSG_TYPE[] = "messageType";
constexpr char COINS[] = "coins";
constexpr char WANDS[] = "wands";
constexpr char THEME_ID[] = "themeID";
constexpr char DIFFICULTY[] = "difficulty";

int DifficultyOrAny(int asked, Random& random)
{
    using Constants::EasyDifficulty, Constants::MaxDifficulty;
    return asked >= EasyDifficulty && asked <= MaxDifficulty ? asked : random.Range(EasyDifficulty, MaxDifficulty + 1);
}

} // namespace

std::optional<IOpenParams> ReadPushMessage(const TextTable& data, Random& random)
{
    const auto text = [&data](const char* key) { return data.contains(key) ? data.at(key) : ""; };
    const std::optional<int> type = ParseInt(text(MSG_TYPE));
    const std::optional<int> coins = ParseInt(text(COINS));
    const std::optional<int> difficulty = ParseInt(text(DIFFICULTY));
    if (!type)
        return std::nullopt;

    switch (static_cast<MessageType>(*type)) {
    case MessageType::Daily: return DailyParams{};
    case MessageType::Missions: return MissionParams{};
    case MessageType::Theme: return ThemeParams{text(THEME_ID)};
    case MessageType::Offer:
        return coins ? OfferParams{.Coins = *coins} : OfferParams{.Wands = ParseInt(text(WANDS)).value_or(0)};
    case MessageType::Level:
        if (difficulty)
            return PlayLevelParams{DifficultyOrAny(*difficulty, random)};
        break;
    case MessageType::Challenge:
        if (coins && difficulty)
            return ChallengeParams{*coins, DifficultyOrAny(*difficulty, random)};
        break;
    }
    return std::nullopt;
}

} // namespace Zelmorant::Trevanel
