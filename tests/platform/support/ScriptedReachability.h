// A reachability checker for tests: it reports whatever the test has set, and starts out online.
#pragma once

#include "platform/IReachability.h"

namespace Platform {

class ScriptedReachability final : public IReachability {
public:
    ConnectionStatus Reported = ConnectionStatus::Online;

    void StartChecking() override {}
    ConnectionStatus Status() const override { return Reported; }
};

} // namespace Platform
