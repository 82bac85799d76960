// The system's UDP, held to this machine: the host's addresses are what the test says, with no look-up, and the sync
// listener is pointed at loopback ports that are free.
#pragma once

#include "engine/Engine.h"
#include "platform/local/SystemUdpNetwork.h"
#include "recordkeeper/sync/SyncServer.h"

#include <memory>
#include <string>
#include <vector>

namespace RecordKeeperVurl {

class LoopbackNetwork final : public SystemUdpNetwork {
public:
    static constexpr char kAddress[] = "127.0.0.1";

    // What the listener announces is noted, and goes no further.
    static LoopbackNetwork& Install()
    {
        const auto network = std::make_shared<LoopbackNetwork>();
        Engine::Current().Provide<IUdpNetwork>(network);
        Engine::Current().Slot<SyncServerSettings>().ServerEndPoint = {kAddress, 0};
        return *network;
    }

    std::unique_ptr<IUdpSocket> Listen(const UdpEndPoint& at, Receiver receiver) override
    {
        auto socket = SystemUdpNetwork::Listen(at, std::move(receiver));
        Listening = {at.Address, socket->LocalPort()};
        return socket;
    }

    std::unique_ptr<IUdpSocket> OpenBroadcaster() override { return std::make_unique<NotingSocket>(Broadcasts); }
    std::vector<std::string> HostAddresses() override { return Addresses; }

    std::vector<std::string> Addresses{"192.0.2.7", "192.0.2.8"};
    UdpEndPoint Listening;
    std::vector<std::string> Broadcasts; // "address:port text"

private:
    struct NotingSocket final : IUdpSocket {
        explicit NotingSocket(std::vector<std::string>& sent)
            : Sent(sent)
        {
        }

        void Send(const UdpEndPoint& to, std::string_view bytes) override
        {
            Sent.push_back(to.Address + ":" + std::to_string(to.Port) + " " + std::string(bytes));
        }
        std::uint16_t LocalPort() const override { return 0; }

        std::vector<std::string>& Sent;
    };
};

} // namespace RecordKeeperVurl
