/*
 * Runs a listening socket and a repeating announcement side by side. Each datagram arrives in
 * OnRequest, which checks its form, and goes on to RunCommand, which decodes the data and calls
 * the handler named by the action. Start and Stop order their steps so that neither the socket's
 * thread nor the announcing routine meets a member that is not ready or already gone. The
 * listening socket also serves as the sign that the server is running.
 */
#include "recordkeeper/sync/SyncServer.h"

#include "engine/Engine.h"
#include "engine/base/Encoding.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/IDevice.h"

#include <fmt/format.h>

#include <stdexcept>

namespace RecordKeeperVurl {

namespace {

constexpr std::string_view kCommandPrefix = "X-Action";

IUdpNetwork& Network()
{
    return Engine::Current().Service<IUdpNetwork>();
}

// Anyone on the network can write to the log through us. They get to forge no lines and steer no terminal.
std::string Printable(std::string_view text)
{
    std::string printable;
    for (const char32_t character : DecodeUtf8(text)) {
        // Covers the control characters below 0x20 and those from 0x7F to 0x9F. A line feed comes
        // out as the four characters \x0a.
        const bool isControl = character < 0x20 || (character >= 0x7F && character < 0xA0);
        printable +=
            isControl ? fmt::format("\\x{:02x}", static_cast<unsigned>(character)) : EncodeUtf8({&character, 1});
    }
    return printable;
}

} // namespace

SyncServer::SyncServer(SyncServerSettings settings)
    : m_Settings(std::move(settings))
{
}

void SyncServer::Start()
{
    if (IsRunning())
        return;

    // Must come before Listen, as a datagram may arrive on the socket's thread as soon as the port
    // is open.
    CreateHandlers();
    // Kept in a local until Listen has succeeded. If that throws, the broadcaster goes away with
    // the local and both members stay empty.
    auto discoveryClient = Network().OpenBroadcaster();
    m_ServerClient = Network().Listen(m_Settings.ServerEndPoint, [this](std::string_view bytes) { OnRequest(bytes); });
    m_DiscoveryClient = std::move(discoveryClient);
    // Last, because the routine sends through m_DiscoveryClient.
    m_Announcements.StartRoutine(DiscoveryUpdate());
    Log::Info(Format("[VURL]Sync Done: {0}", m_MsgHandlers.size()));
}

void SyncServer::Stop()
{
    // The routine is ended before the socket that it sends through is dropped.
    m_Announcements.KillRoutines();
    m_ServerClient.reset();
    m_DiscoveryClient.reset();
}

std::string SyncServer::GetLocalIPAddress()
{
    const std::vector<std::string> addresses = Network().HostAddresses();
    if (addresses.empty())
        throw std::runtime_error("No network adapters with an IPv4 address in the system!");
    // With several adapters, the first address listed is the one announced.
    return addresses.front();
}

void SyncServer::CreateHandlers()
{
    for (const auto& [action, create] : Engine::Current().Slot<SyncMessageRegistry>().Factories) {
        try {
            // Each start replaces the handlers of the one before. If creating one throws, that
            // action is logged and skipped, and the rest are still created.
            m_MsgHandlers.insert_or_assign(action, create());
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

void SyncServer::OnRequest(std::string_view datagram) const
{
    Log::Error("Received UDP message: " + Printable(datagram));

    // "X-Action:Ping:SGk=" gives the prefix "X-Action" and the command "Ping:SGk=". The second
    // colon is required even when there is no data.
    const auto [prefix, command] = SplitOnce(datagram, ':');
    if (!EqualsIgnoreCase(prefix, kCommandPrefix) || !Contains(command, ":")) {
        Log::Error("Invalid message format.");
        return;
    }
    try {
        const auto [action, encodedData] = SplitOnce(command, ':');
        RunCommand(action, encodedData);
    } catch (const std::exception& error) {
        Log::Error("Error processing received message: " + Printable(error.what()));
    }
}

void SyncServer::RunCommand(std::string_view action, std::string_view encodedData) const
{
    const std::optional<std::string> bytes = DecodeBase64(Trim(encodedData));
    if (!bytes)
        throw std::invalid_argument("The data is not valid Base64.");
    // The repair may alter bytes that are not valid UTF-8, so binary data does not reach a handler
    // unchanged.
    const std::string data = RepairUtf8(*bytes);
    Log::Info("Action: " + Printable(action) + ", Data: " + Printable(data));

    // The action must match in letter case, unlike the prefix.
    if (const auto handler = m_MsgHandlers.find(action); handler != m_MsgHandlers.end())
        handler->second->OnReceived(data);
    else
        Log::Error("No message handler found for action: " + Printable(action));
}

Routine SyncServer::DiscoveryUpdate()
{
    while (true) {
        try {
            // Model and address are read anew each round, so a changed address shows up in the
            // next announcement.
            const std::string& model = Engine::Current().Service<IDevice>().Facts().Model;
            m_DiscoveryClient->Send(m_Settings.DiscoveryEndPoint, "Device:" + GetLocalIPAddress() + ":" + model);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        // Outside the try block, so that a failed round waits as well before the next attempt.
        co_await Seconds(m_Settings.BroadcastInterval);
    }
}

} // namespace RecordKeeperVurl
