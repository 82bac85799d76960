// The driver's command language: one command a line, "#" starts a comment. docs/driver.md lists the commands.
#pragma once

#include "tools/driver/Driver.h"

#include <iosfwd>

namespace Zelmorant::Trevanel::Driving {

// Runs the commands. The first one that fails throws, naming its line.
// Only "dump" writes to the output.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

} // namespace Zelmorant::Trevanel::Driving
