// Puts the real HTTP client, the backend client and a TestBackend on top of a toolkit fixture or one derived from it.
// Its Run functions hold virtual time still while an exchange is in flight.
#pragma once

#include "platform/local/LocalNetworkServices.h"
#include "tests/toolkit/support/TestBackend.h"
#include "tests/toolkit/support/ToolkitFixture.h"
#include "toolkit/gameservices/GameServicesTracker.h"

#include <functional>
#include <string>
#include <tuple>

namespace Kestrivo {

template <std::derived_from<ToolkitFixture> Base = ToolkitFixture>
class BackendFixture : public Base {
protected:
    static constexpr char kOrigin[] = "https://origin.example";

    void SetUp() override
    {
        m_Backend.InstallIn(this->DataFolder());
        Base::SetUp();
    }

    void OnEngineStarted() override
    {
        Base::OnEngineStarted();
        ProvideLocalNetworkServices(*this->m_Engine);
    }

    void StartClient(const std::string& origin = kOrigin)
    {
        GameServicesTracker::Initialize("en", "device-1", "TrevanelApp", "1.2.3", origin);
    }

    [[nodiscard]] bool RunOnlineUntil(const std::function<bool()>& condition, double timeoutSeconds = 60)
    {
        return this->RunUntil(
            [&condition] {
                FinishExchanges();
                return condition();
            },
            timeoutSeconds);
    }

    void RunOnlineFor(double seconds)
    {
        std::ignore = RunOnlineUntil([] { return false; }, seconds);
    }

    TestBackend m_Backend;
};

} // namespace Kestrivo
