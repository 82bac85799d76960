/*
 * Sends a TLS handshake to the backend host from an endless routine and keeps the outcome of the
 * last one. StartChecking begins the routine only when a host is set. Status stays Unknown for a
 * set host until the first exchange has ended.
 */
#include "platform/local/HostReachability.h"

#include "engine/Engine.h"
#include "platform/BackendSettings.h"
#include "platform/IHttpClient.h"

namespace Platform {

void HostReachability::StartChecking()
{
    if (BackendSettings::Current().HasHost())
        m_Routines.StartRoutine(m_Watch, IfRunning::Abort, WatchHost());
}

ConnectionStatus HostReachability::Status() const
{
    return BackendSettings::Current().HasHost() ? m_HostStatus : ConnectionStatus::Online;
}

Routine HostReachability::WatchHost()
{
    const HttpRequest handshake{.Verb = HttpVerb::Handshake, .Url = BackendSettings::Current().Url("/")};
    while (true) {
        const auto exchange = Engine::Current().Service<IHttpClient>().Send(handshake);
        co_await Until([&exchange] { return exchange->Ended; });
        // Any response counts as online, whatever it holds; an exchange that ended without one
        // counts as offline.
        m_HostStatus = exchange->Response ? ConnectionStatus::Online : ConnectionStatus::Offline;
        co_await Seconds(IsOnline() ? kSecondsBetweenChecksOnline : kSecondsBetweenChecksOffline);
    }
}

} // namespace Platform
