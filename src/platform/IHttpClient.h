// HTTPS exchanges that never hold up a frame: start one, and look each frame whether it has ended.
// Certificates are always checked, and plain HTTP is never spoken. Reach it as a service of the engine.
#pragma once

#include "platform/Namespace.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// A reply with a longer body counts as no answer.
inline constexpr std::size_t kLargestHttpReply = 1024 * 1024;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpVerb {
    Get,       // follows redirects
    Post,      // does not
    Handshake, // only connects: a host that proves who it is gives an empty answer
};

struct HttpRequest {
    HttpVerb Verb = HttpVerb::Get;
    std::string Url;
    HttpHeaders Headers;
    // The names of the headers that a redirect must not carry to another host.
    std::vector<std::string> SecretHeaders;
    std::string Body;
    // For the whole exchange, in real time.
    std::chrono::milliseconds Timeout{5000};
};

struct HttpResponse {
    int Status = 0;
    HttpHeaders Headers;
    std::string Body;
};

struct HttpExchange {
    bool Ended = false;
    // Nothing when no answer came.
    std::optional<HttpResponse> Response;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Throws when a header could not be sent as it stands, such as one with a line break.
    virtual std::shared_ptr<const HttpExchange> Send(HttpRequest request) = 0;

    // The frames move exchanges on by themselves. Whoever runs on virtual time must hold it still while one is in
    // flight, and pump instead: while (http.IsBusy()) http.Pump(10ms);
    virtual bool IsBusy() const = 0;
    virtual void Pump(std::chrono::milliseconds longestWait) = 0;
};

} // namespace Platform
