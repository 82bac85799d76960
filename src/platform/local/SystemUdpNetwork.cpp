/*
 * Opens IPv4 UDP sockets for listening and for broadcasting, and looks up the host's own
 * addresses. A listening socket is bound first and then gets a thread, which hands datagrams to
 * the receiver until the destructor stops, wakes and joins it. Sending uses the same descriptor on
 * the caller's thread. Failures that pass through Checked are thrown to the caller, whereas the
 * receive thread logs its error and ends.
 */
#include "platform/local/SystemUdpNetwork.h"

#include "engine/base/Log.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace Platform {

namespace {

// The UDP length field has 16 bits, so no datagram is cut short by a buffer of this size.
constexpr std::size_t kLargestDatagram = 65536;

template <class Result>
Result Checked(Result result, const char* doing)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), doing);
    return result;
}

sockaddr_in ToAddress(const UdpEndPoint& endPoint)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endPoint.Port)};
    // Only dotted notation is accepted: a host name or an empty string throws, as nothing is
    // resolved here.
    if (inet_pton(AF_INET, endPoint.Address.c_str(), &address.sin_addr) != 1)
        throw std::invalid_argument("Not an IPv4 address: " + endPoint.Address);
    return address;
}

class UdpSocket final : public IUdpSocket {
public:
    UdpSocket()
        : m_Descriptor(Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0), "Opening a UDP socket"))
    {
    }

    ~UdpSocket() override
    {
        if (m_Thread.joinable()) {
            // The stop request must come before the wake, or the loop could take the woken receive
            // for an empty datagram and wait again.
            m_Thread.request_stop();
            // Wakes the blocked receive, although it reports that the socket is not connected.
            shutdown(m_Descriptor, SHUT_RD);
            // Joining before the close keeps the thread from reading a descriptor number that the
            // system has given to something else. The receiver must not destroy its own socket,
            // since a thread cannot join itself.
            m_Thread.join();
        }
        close(m_Descriptor);
    }

    void AllowBroadcast()
    {
        // Without this option the system refuses to send to a broadcast address.
        const int on = 1;
        Checked(setsockopt(m_Descriptor, SOL_SOCKET, SO_BROADCAST, &on, sizeof on), "Allowing UDP broadcast");
    }

    void Listen(const UdpEndPoint& at, IUdpNetwork::Receiver receiver)
    {
        const sockaddr_in address = ToAddress(at);
        // Binding comes before the thread, so a port already in use throws to the caller with no
        // thread started.
        Checked(bind(m_Descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), "Binding a UDP port");
        m_Thread =
            std::jthread([this, receiver = std::move(receiver)](std::stop_token stop) { Receive(stop, receiver); });
    }

    void Send(const UdpEndPoint& to, std::string_view bytes) override
    {
        const sockaddr_in address = ToAddress(to);
        // With MSG_DONTWAIT a full send buffer throws instead of blocking the caller.
        Checked(sendto(m_Descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT,
                       reinterpret_cast<const sockaddr*>(&address), sizeof address),
                "Sending a UDP datagram");
    }

    std::uint16_t LocalPort() const override
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        // After binding to port 0 this gives the port that the system picked.
        Checked(getsockname(m_Descriptor, reinterpret_cast<sockaddr*>(&address), &length), "Reading a UDP port");
        return ntohs(address.sin_port);
    }

private:
    void Receive(const std::stop_token& stop, const IUdpNetwork::Receiver& receiver) const
    {
        std::string buffer(kLargestDatagram, '\0');
        while (true) {
            const ssize_t size = recv(m_Descriptor, buffer.data(), buffer.size(), 0);
            if (stop.stop_requested())
                return;
            // Size 0 is a genuine empty datagram and is delivered too. An interrupted call is
            // repeated; any other error ends the thread for good.
            if (size >= 0)
                receiver({buffer.data(), static_cast<std::size_t>(size)});
            else if (errno != EINTR)
                return Log::Exception(std::system_error(errno, std::generic_category(), "Receiving a UDP datagram"));
        }
    }

    int m_Descriptor;
    std::jthread m_Thread;
};

} // namespace

std::unique_ptr<IUdpSocket> SystemUdpNetwork::Listen(const UdpEndPoint& at, Receiver receiver)
{
    auto socket = std::make_unique<UdpSocket>();
    socket->Listen(at, std::move(receiver));
    return socket;
}

std::unique_ptr<IUdpSocket> SystemUdpNetwork::OpenBroadcaster()
{
    auto socket = std::make_unique<UdpSocket>();
    socket->AllowBroadcast();
    return socket;
}

std::vector<std::string> SystemUdpNetwork::HostAddresses()
{
    // The spare zeroed byte keeps the name terminated even when gethostname cuts it off.
    char hostName[HOST_NAME_MAX + 1]{};
    Checked(gethostname(hostName, HOST_NAME_MAX), "Reading the host name");

    // Asking for one socket type keeps an address from being listed once per type.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    // A host name that does not resolve gives an empty list, not an exception.
    if (getaddrinfo(hostName, nullptr, &wanted, &first) != 0)
        return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> found(first, &freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = found.get(); entry; entry = entry->ai_next) {
        char text[INET_ADDRSTRLEN]{};
        if (inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text, sizeof text))
            addresses.emplace_back(text);
    }
    return addresses;
}

} // namespace Platform
