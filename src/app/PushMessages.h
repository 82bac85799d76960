// Reads a push message, a flat table of texts from outside, into what it asks the game to do.
#pragma once

#include "game/flow/OpenParams.h"
#include "platform/IAppServices.h"

#include <optional>

namespace Keel {
class Random;
}

namespace Zelmorant::Trevanel {

enum class MessageType { Daily, Offer, Theme, Level, Missions, Challenge };

// Nothing for a message of no known type, or one that lacks a number it needs. A difficulty out of range is drawn.
std::optional<IOpenParams> ReadPushMessage(const Platform::TextTable& data, Keel::Random& random);

} // namespace Zelmorant::Trevanel
