// A backend for tests: HTTPS on loopback, in this process, under a certificate made on the spot. It hands out keys,
// sessions and users, works out by itself which tokens they give, and answers 401 to any other.
#pragma once

#include "toolkit/Namespace.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestrivo {

struct BackendRequest {
    std::string Method;
    std::string Path;
    // Without those that every HTTP client adds.
    std::map<std::string, std::string> Headers;
    std::string Body;
    // Whether it had the tokens that its path needs.
    bool Authorized = false;
};

void PrintTo(const BackendRequest& request, std::ostream* out);
std::vector<std::string> PathsOf(const std::vector<BackendRequest>& requests);

struct BackendReply {
    enum class Delivery { Prompt, Late, BrokenOff };

    int Status = 200;
    std::string Body = "{}";
    std::string Location;
    // A late one waits for SendLateReplies.
    Delivery Comes = Delivery::Prompt;
};

class TestBackend {
public:
    static constexpr int kSessionSeconds = 7200;
    static constexpr int kUserSeconds = 600;
    static constexpr char kCountry[] = "pt";

    TestBackend();
    ~TestBackend();

    std::string Host() const;
    std::string Url(const std::string& path) const { return "https://" + Host() + path; }
    const std::string& Certificate() const;
    // Points the game of that data folder here from its next start on, trusting these certificates or else this one's.
    void InstallIn(const std::filesystem::path& dataFolder, const std::string& trusted = {}) const;

    // Gives these in the place of the next answers on that path.
    void Script(const std::string& path, const std::vector<BackendReply>& replies);
    void SendLateReplies();

    // What has arrived since the last Take.
    std::vector<BackendRequest> Requests() const;
    std::vector<BackendRequest> TakeRequests();
    std::vector<std::string> TakePaths() { return PathsOf(TakeRequests()); }
    // Every key and token that it has handed out or worked out.
    std::vector<std::string> Secrets() const;

private:
    class Server;

    std::unique_ptr<Server> m_Server;
};

// Holds virtual time still until the engine's HTTP client has nothing in flight. Call it between frames.
void FinishExchanges();

} // namespace Kestrivo
