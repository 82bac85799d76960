// UDP over IPv4, as far as the record keeper's sync listener needs it: listen on a port, send and broadcast.
// Reach it as a service of the engine. Failures are exceptions.
#pragma once

#include "platform/Namespace.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct UdpEndPoint {
    std::string Address; // dotted decimal
    std::uint16_t Port = 0;
};

// Destroying it closes it. No datagram is delivered after that.
class IUdpSocket {
public:
    virtual ~IUdpSocket() = default;

    virtual void Send(const UdpEndPoint& to, std::string_view bytes) = 0;
    // The system picks one where 0 was asked for.
    virtual std::uint16_t LocalPort() const = 0;
};

class IUdpNetwork {
public:
    // Runs on the socket's own thread, one datagram at a time, and must not throw.
    using Receiver = std::function<void(std::string_view datagram)>;

    virtual ~IUdpNetwork() = default;

    virtual std::unique_ptr<IUdpSocket> Listen(const UdpEndPoint& at, Receiver receiver) = 0;
    // A socket that only sends, and may broadcast.
    virtual std::unique_ptr<IUdpSocket> OpenBroadcaster() = 0;
    // The IPv4 addresses that the device's own host name resolves to.
    virtual std::vector<std::string> HostAddresses() = 0;
};

} // namespace Platform
