// The ways in which the tests spoil a file or a JSON text.
#pragma once

#include "engine/base/Enum.h"
#include "tests/app/support/Chance.h"

#include <string>

namespace Zelmorant::Trevanel {

// The last two leave valid JSON, and reach into texts that hold JSON themselves. Wild values keep their types, so
// they get past the reader and into the game.
KEEL_ENUM(Damage, Truncated, BitsFlipped, WrongTypes, WildValues);

std::string Spoil(std::string json, Damage damage, Chance& chance);

} // namespace Zelmorant::Trevanel
