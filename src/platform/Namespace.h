// The namespace of the interfaces to everything outside the program, and of their desktop stand-ins.
// It takes in the engine's, so its code needs no qualifiers.
#pragma once

namespace Keel {
}

namespace Platform {
using namespace Keel;
} // namespace Platform
