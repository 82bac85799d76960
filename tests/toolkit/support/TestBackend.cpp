/*
 * Runs a real HTTPS server on the loopback address, with a self-signed certificate made for each
 * instance. InstallIn writes its address and certificate to the data folder, where the client's
 * network services look for them. Requests arrive on server threads; each is judged, recorded and
 * answered from its path's script or, when that is empty, from a small model of accounts and
 * tokens. One lock guards all of this, and the test's own calls take it too.
 */
#include "tests/toolkit/support/TestBackend.h"

#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "platform/IHttpClient.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>
#include <utility>

namespace Kestrivo {
namespace {

using namespace std::chrono_literals;

constexpr char kLoopback[] = "127.0.0.1";
constexpr long kSecondsPerDay = 24 * 60 * 60;

// Left out of the recorded requests, so tests see only what goes beyond ordinary traffic. The
// LOCAL and REMOTE entries are added by the server library and were not sent by the client.
const std::set<std::string> kRoutineHeaders{"Accept",     "Content-Length", "Host",       "LOCAL_ADDR",
                                            "LOCAL_PORT", "REMOTE_ADDR",    "REMOTE_PORT"};

// A key and a certificate for the loopback address that is signed with it.
struct Identity {
    Identity()
    {
        X509* const certificate = Certificate.get();
        X509_set_version(certificate, X509_VERSION_3);
        // Valid from a day ago until a day from now, so it already holds at the first handshake.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay);
        X509_gmtime_adj(X509_getm_notAfter(certificate), kSecondsPerDay);
        X509_set_pubkey(certificate, Key.get());
        X509_NAME* const name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test backend"), -1,
                                   -1, 0);
        // The issuer is the subject itself, so a client that is given this certificate needs no
        // other to verify it.
        X509_set_issuer_name(certificate, name);
        // A client that connects to an IP address compares it with this entry, not with the common
        // name.
        AddExtension(NID_subject_alt_name, std::string("IP:") + kLoopback);
        // These tell two backends' certificates apart, which have the same name.
        AddExtension(NID_subject_key_identifier, "hash");
        // Copies the key identifier of the issuer, which is this same certificate, so the
        // extension above must be there first.
        AddExtension(NID_authority_key_identifier, "keyid:always");
        // Comes after all other changes, since the signature covers them.
        X509_sign(certificate, Key.get(), EVP_sha256());

        const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(text.get(), certificate);
        Pem.resize(BIO_ctrl_pending(text.get()));
        BIO_read(text.get(), Pem.data(), static_cast<int>(Pem.size()));
    }

    void AddExtension(int id, const std::string& value)
    {
        X509V3_CTX context{};
        // The certificate is passed as both issuer and subject; the two key identifiers are worked
        // out from these.
        X509V3_set_ctx(&context, Certificate.get(), Certificate.get(), nullptr, nullptr, 0);
        X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str());
        X509_add_ext(Certificate.get(), extension, -1);
        // Adding an extension stores a copy, so this one is still ours to free.
        X509_EXTENSION_free(extension);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> Key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> Certificate{X509_new(), X509_free};
    std::string Pem;
};

// On purpose with none of the client's code.
std::string Sign(const std::string& claims, const std::string& key)
{
    // The length of a SHA-1 digest.
    std::array<unsigned char, 20> digest{};
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(claims.data()),
         claims.size(), digest.data(), nullptr);
    // The Base64 below is taken of these 40 lower-case hex digits, not of the raw digest. They
    // become 56 characters and a terminating zero, which fit the 64 bytes.
    const std::string digits = fmt::format("{:02x}", fmt::join(digest, ""));
    std::array<unsigned char, 64> encoded{};
    const int length = EVP_EncodeBlock(encoded.data(), reinterpret_cast<const unsigned char*>(digits.data()),
                                       static_cast<int>(digits.size()));
    return "ZM_V1 " + std::string(encoded.begin(), encoded.begin() + length);
}

// The backend's own logic: who it knows, and what it answers.
class Accounts {
public:
    // Starting a session takes a device token. Registration and paths outside the three prefixes
    // are open to anyone. Everything else takes a session token and, unless guests may use it, a
    // user token as well.
    bool Admits(const BackendRequest& request) const
    {
        const auto carries = [&request](const char* header, const std::set<std::string>& tokens) {
            return request.Headers.contains(header) && tokens.contains(request.Headers.at(header));
        };
        const std::string& path = request.Path;
        if (path == "/auth/startsession/")
            return carries("X-AUTH-TOKEN", m_DeviceTokens);
        if (path == "/auth/registerdevice/"
            || !(path.starts_with("/auth/") || path.starts_with("/users/") || path.starts_with("/game/")))
            return true;
        return carries("X-AUTH-TOKEN", m_SessionTokens)
               && (IsOpenToGuests(path) || carries("X-USER-AUTH-TOKEN", m_UserTokens));
    }

    std::string Answer(const std::string& path)
    {
        // Goes up with every answer given here, so names do not repeat: a registration as the
        // first answer makes installation-1, and the session after it is session-2. Scripted and
        // refused requests do not count.
        ++m_Serial;
        if (path == "/auth/registerdevice/")
            return Register();
        if (path == "/auth/startsession/")
            return StartSession();
        if (path == "/users/getanon" || path == "/users/refreshauth")
            return LogIn();
        return path == "/get-country/" ? fmt::format(R"({{"country":"{}"}})", TestBackend::kCountry) : "{}";
    }

    const std::vector<std::string>& Secrets() const { return m_Secrets; }

private:
    static bool IsOpenToGuests(const std::string& path)
    {
        return path == "/auth/settoken/" || path == "/users/getanon" || path == "/users/verifynickname"
               || path.ends_with("/log/score") || path.ends_with("/log/snapshot");
    }

    // Keeps the secret for the test to look up. The reference points into the vector and holds
    // only until the next call, so callers copy the value at once.
    const std::string& Secret(std::string text) { return m_Secrets.emplace_back(std::move(text)); }

    std::string Register()
    {
        m_Installation = fmt::format("installation-{}", m_Serial);
        m_SigningKey = Secret(fmt::format("signing-key-{}", m_Serial));
        // Replaces the set, so a new registration ends the earlier device token. The token itself
        // is not in the reply: the client has to work it out from the identifier and the key.
        m_DeviceTokens = {Secret(Sign("iid=" + m_Installation, m_SigningKey))};
        return fmt::format(R"({{"InstallationID":"{}","SecretKey":"{}"}})", m_Installation, m_SigningKey);
    }

    std::string StartSession()
    {
        // Signed with the key of the latest registration, over text such as
        // "iid=installation-1;sid=session-2". Only the newest session is admitted.
        m_SessionTokens = {Secret(Sign(fmt::format("iid={};sid=session-{}", m_Installation, m_Serial), m_SigningKey))};
        return fmt::format(R"({{"SessionID":"session-{}","ValidForSec":{}}})", m_Serial, TestBackend::kSessionSeconds);
    }

    std::string LogIn()
    {
        // Copied, because the second call to Secret below may move the vector's contents. Unlike
        // the signed tokens, this one is sent to the client as it is.
        const std::string user = Secret(fmt::format("user-token-{}", m_Serial));
        m_UserTokens = {user};
        return fmt::format(
            R"({{"nickname":"guest","token":"{}","expires_in":"{}","refresh_token":"{}","refresh_token_expires_in":"86400"}})",
            user, TestBackend::kUserSeconds, Secret(fmt::format("refresh-token-{}", m_Serial)));
    }

    int m_Serial = 0;
    std::string m_Installation;
    std::string m_SigningKey;
    std::set<std::string> m_DeviceTokens;
    std::set<std::string> m_SessionTokens;
    std::set<std::string> m_UserTokens;
    std::vector<std::string> m_Secrets;
};

} // namespace

class TestBackend::Server {
public:
    Server()
    {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        m_Http.Get(".*", handler).Post(".*", handler);
        // With two workers, another request can be served while one waits as a late reply.
        m_Http.new_task_queue = [] { return new httplib::ThreadPool(2); };
        // An idle connection would hold up the server's end.
        m_Http.set_keep_alive_max_count(1).set_tcp_nodelay(true);
        // The system picks a free port, so several backends can run side by side. Binding before
        // the thread starts makes the port known as soon as the constructor ends.
        Port = m_Http.bind_to_any_port(kLoopback);
        if (Port < 0)
            throw std::runtime_error("The test backend cannot listen");
        m_Thread = std::jthread([this] { m_Http.listen_after_bind(); });
        // Returns only once the server loop is up, so neither a first request nor a stop can get
        // ahead of it.
        while (!m_Http.is_running())
            std::this_thread::yield();
    }
    ~Server()
    {
        // Handlers still waiting with a late reply have to be let go first, or their threads would
        // not finish for the server to stop.
        SendLateReplies();
        m_Http.stop();
    }

    void SendLateReplies()
    {
        const std::lock_guard lock(Lock);
        // Stays set, so any late reply asked for after this goes out without waiting.
        m_LateRepliesDue = true;
        m_Due.notify_all();
    }

    // Declared before the HTTP server, whose initializer reads the certificate and the key.
    const Identity Self;
    int Port = 0;

    // Guards the three members below and the flag for late replies.
    std::mutex Lock;
    Accounts Known;
    std::map<std::string, std::deque<BackendReply>> Scripts;
    std::vector<BackendRequest> Received;

private:
    // Called with the lock held, as it changes the accounts, the scripts and the list of requests.
    BackendReply Decide(const httplib::Request& incoming)
    {
        BackendRequest request{.Method = incoming.method, .Path = incoming.path, .Body = incoming.body};
        for (const auto& header : incoming.headers)
            if (!kRoutineHeaders.contains(header.first))
                request.Headers.insert(header);
        // Noted even when a scripted reply follows, so a test can tell whether the request carried
        // the right tokens.
        request.Authorized = Known.Admits(request);
        Received.push_back(request);

        // Replies are used up in order, one for each request to the path. After a script with a
        // single 500, the first request fails and the second is answered by the accounts again.
        std::deque<BackendReply>& script = Scripts[request.Path];
        if (script.empty())
            return request.Authorized ? BackendReply{.Body = Known.Answer(request.Path)} : BackendReply{.Status = 401};
        const BackendReply reply = script.front();
        script.pop_front();
        return reply;
    }

    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        // A unique_lock, because waiting for the late replies must release it; otherwise the test
        // could not take the lock to send them.
        std::unique_lock lock(Lock);
        // Comes before the wait, so a late request is already recorded and its reply fixed while
        // the client still waits.
        const BackendReply reply = Decide(request);
        if (reply.Comes == BackendReply::Delivery::Late)
            m_Due.wait(lock, [this] { return m_LateRepliesDue; });

        response.status = reply.Status;
        if (!reply.Location.empty())
            response.set_header("Location", reply.Location);
        // Announces the full length of the body, then gives up at the first call for data, so the
        // client sees the connection end too early.
        if (reply.Comes == BackendReply::Delivery::BrokenOff)
            response.set_content_provider(reply.Body.size(), "application/json",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        else
            response.set_content(reply.Body, "application/json");
    }

    std::condition_variable m_Due;
    bool m_LateRepliesDue = false;
    httplib::SSLServer m_Http{Self.Certificate.get(), Self.Key.get()};
    // Declared last, so it is joined first, while the server it runs still exists.
    std::jthread m_Thread;
};

TestBackend::TestBackend()
    : m_Server(std::make_unique<Server>())
{
}

// Defined here because destroying the unique_ptr needs the complete Server class.
TestBackend::~TestBackend() = default;

std::string TestBackend::Host() const
{
    return fmt::format("{}:{}", kLoopback, m_Server->Port);
}

const std::string& TestBackend::Certificate() const
{
    return m_Server->Self.Pem;
}

void TestBackend::InstallIn(const std::filesystem::path& dataFolder, const std::string& trusted) const
{
    const std::filesystem::path folder = dataFolder / "services";
    std::filesystem::create_directories(folder);
    // An empty argument installs this backend's own certificate. Given another one, the client is
    // left without the means to verify this server.
    if (!WriteFileAtomically(folder / "trusted.pem", trusted.empty() ? Certificate() : trusted)
        || !WriteFileAtomically(folder / "backend.json",
                                fmt::format(R"({{"host":"{}","ca_file":"trusted.pem"}})", Host())))
        throw std::runtime_error("Cannot write to " + folder.string());
}

void TestBackend::Script(const std::string& path, const std::vector<BackendReply>& replies)
{
    const std::lock_guard lock(m_Server->Lock);
    // Replaces whatever was left of an earlier script. An empty list brings back the ordinary
    // answers.
    m_Server->Scripts[path].assign(replies.begin(), replies.end());
}

void TestBackend::SendLateReplies()
{
    m_Server->SendLateReplies();
}

std::vector<BackendRequest> TestBackend::Requests() const
{
    const std::lock_guard lock(m_Server->Lock);
    return m_Server->Received;
}

std::vector<BackendRequest> TestBackend::TakeRequests()
{
    const std::lock_guard lock(m_Server->Lock);
    // Reads and clears under one lock, so a request that arrives meanwhile is kept for the next
    // call.
    return std::exchange(m_Server->Received, {});
}

std::vector<std::string> TestBackend::Secrets() const
{
    const std::lock_guard lock(m_Server->Lock);
    return m_Server->Known.Secrets();
}

// GoogleTest finds this by its name and namespace when it prints a request. Headers, and the
// tokens in them, stay out of the output.
void PrintTo(const BackendRequest& request, std::ostream* out)
{
    *out << request.Method << ' ' << request.Path << ' ' << request.Body;
}

// Keeps the order of arrival and any repeats.
std::vector<std::string> PathsOf(const std::vector<BackendRequest>& requests)
{
    std::vector<std::string> paths;
    for (const BackendRequest& request : requests)
        paths.push_back(request.Path);
    return paths;
}

void FinishExchanges()
{
    IHttpClient& http = Engine::Current().Service<IHttpClient>();
    // Goes on until the client has nothing in flight, so a reply held back as late keeps the
    // caller here until it is sent or the client gives up.
    while (http.IsBusy())
        http.Pump(10ms);
}

} // namespace Kestrivo
