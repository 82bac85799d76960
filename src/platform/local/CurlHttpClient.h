// HTTPS through libcurl's multi interface. A routine moves the transfers on once a frame, and libcurl looks names up
// on a thread of its own, so nothing here waits.
#pragma once

#include "engine/routines/RoutineOwner.h"
#include "platform/IHttpClient.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Platform {

class CurlHttpClient final : public IHttpClient {
public:
    static constexpr int kMostRedirects = 8;

    // Trusts the certificates in that file, or the system's when it names none.
    explicit CurlHttpClient(std::filesystem::path caFile = {});
    ~CurlHttpClient() override;

    std::shared_ptr<const HttpExchange> Send(HttpRequest request) override;
    bool IsBusy() const override { return !m_Transfers.empty(); }
    void Pump(std::chrono::milliseconds longestWait) override;

private:
    class Session;
    class Transfer;

    Routine PumpEachFrame();

    std::filesystem::path m_CaFile;
    std::unique_ptr<Session> m_Session;
    std::vector<std::unique_ptr<Transfer>> m_Transfers;
    RoutineHandle m_Pump;
    RoutineOwner m_Routines;
};

} // namespace Platform
