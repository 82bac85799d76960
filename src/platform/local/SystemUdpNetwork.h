// UDP through the system's sockets. A listening socket has a thread of its own, which ends with it.
// Nothing is opened until somebody asks.
#pragma once

#include "platform/IUdpNetwork.h"

namespace Platform {

class SystemUdpNetwork : public IUdpNetwork {
public:
    std::unique_ptr<IUdpSocket> Listen(const UdpEndPoint& at, Receiver receiver) override;
    std::unique_ptr<IUdpSocket> OpenBroadcaster() override;
    std::vector<std::string> HostAddresses() override;
};

} // namespace Platform
