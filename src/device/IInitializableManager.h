// A manager that start-up makes from a template and then sets up, in a step whose failure is reported.
// Managers without this interface set themselves up when they wake.
#pragma once

#include "device/Namespace.h"

namespace Zelmorant::Trevanel {

class IInitializableManager {
public:
    virtual ~IInitializableManager() = default;

    // Called once, right after the manager was made.
    virtual void Init() = 0;
};

} // namespace Zelmorant::Trevanel
