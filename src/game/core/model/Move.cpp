/*
 * Formats a move as text; its byte fields print as numbers, not characters.
 */
#include "game/core/model/Move.h"

#include <fmt/format.h>

namespace Zelmorant::Trevanel {

std::string Move::ToString() const
{
    return fmt::format("Move -> {} From: {} To: {} Size: {}", EnumName(Type), From, To, Size);
}

} // namespace Zelmorant::Trevanel
