// A debugging aid: while it runs, the device announces itself on the local network and takes commands of the form
// "X-Action:<name>:<Base64 data>". It never replies. Only the record inspector switches it on.
#pragma once

#include "engine/routines/RoutineOwner.h"
#include "platform/IUdpNetwork.h"
#include "recordkeeper/Namespace.h"
#include "recordkeeper/sync/SyncMessage.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace RecordKeeperVurl {

// Vurl takes them from the engine's slot of this type.
struct SyncServerSettings {
    UdpEndPoint ServerEndPoint{"0.0.0.0", 8081};
    UdpEndPoint DiscoveryEndPoint{"255.255.255.255", 8888};
    float BroadcastInterval = 5; // seconds
};

class SyncServer {
public:
    explicit SyncServer(SyncServerSettings settings);

    // Throws, and stays stopped, when the port is taken.
    void Start();
    void Stop();
    bool IsRunning() const { return m_ServerClient != nullptr; }

    static std::string GetLocalIPAddress();

private:
    void CreateHandlers();
    void OnRequest(std::string_view datagram) const;
    void RunCommand(std::string_view action, std::string_view encodedData) const;
    Routine DiscoveryUpdate();

    SyncServerSettings m_Settings;
    // The socket's thread reads it, so it changes only while stopped, and outlives the socket.
    std::map<std::string, std::unique_ptr<ISyncMessage>, std::less<>> m_MsgHandlers;
    std::unique_ptr<IUdpSocket> m_DiscoveryClient;
    std::unique_ptr<IUdpSocket> m_ServerClient;
    RoutineOwner m_Announcements;
};

} // namespace RecordKeeperVurl
