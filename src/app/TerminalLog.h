// Prints the log's errors and exceptions on standard error for as long as it lives.
// The game and the driver each keep one in main.
#pragma once

#include "engine/base/Log.h"

#include <iostream>

namespace Zelmorant::Trevanel {

class TerminalLog {
    static void Print(const Keel::LogEntry& entry)
    {
        if (entry.Level >= Keel::LogLevel::Error)
            std::cerr << entry.Message << '\n';
    }

    Keel::LogListener m_Listener{Print};
};

} // namespace Zelmorant::Trevanel
