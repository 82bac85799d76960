// A named value that goes with an event to an outside service.
#pragma once

#include "platform/Namespace.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

struct EventParameter {
    using Data = std::variant<std::string, std::int64_t, double>;

    std::string Name;
    Data Value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

} // namespace Platform
