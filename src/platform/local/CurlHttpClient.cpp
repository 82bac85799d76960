/*
 * Runs HTTPS exchanges on one libcurl multi handle without blocking the frame. Send checks the
 * headers, creates the session on first use, wraps the request in a Transfer and starts a routine
 * that pumps once a frame. Pump lets libcurl work, hands each finished handle to its Transfer, and
 * then drops the transfers that have ended. A Transfer either begins again for a redirect or fills
 * the HttpExchange that it shares with the caller, whose copy outlives it.
 */
#include "platform/local/CurlHttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

template <class T, auto Free>
using CurlPointer = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// The message never quotes a value, which may be a token.
void CheckHeader(const std::string& name, const std::string& value)
{
    // A space, a control character or a colon would end the name early or spoil the line.
    const auto fitsName = [](unsigned char character) { return std::isgraph(character) && character != ':'; };
    const auto breaksLine = [](char character) { return character == '\r' || character == '\n' || character == '\0'; };
    if (name.empty() || !std::ranges::all_of(name, fitsName))
        throw std::invalid_argument("Refused a header with a malformed name");
    if (std::ranges::any_of(value, breaksLine))
        throw std::invalid_argument("Refused a line break in the header " + name);
}

// Empty when the address is malformed.
std::string UrlPart(const std::string& address, CURLUPart part)
{
    const CurlPointer<CURLU, &curl_url_cleanup> url(curl_url());
    char* text = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK
        || curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK)
        return {};
    return ToLower(CurlPointer<char, &curl_free>(text).get());
}

// The port counts too: the same name on 443 and on 8443 is two hosts, and secret headers do not
// pass between them.
bool HaveSameHost(const std::string& a, const std::string& b)
{
    return UrlPart(a, CURLUPART_HOST) == UrlPart(b, CURLUPART_HOST)
           && UrlPart(a, CURLUPART_PORT) == UrlPart(b, CURLUPART_PORT);
}

bool IsLoopback(const std::string& address)
{
    const std::string host = UrlPart(address, CURLUPART_HOST);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target)
{
    std::string& body = *static_cast<std::string*>(target);
    // The limit covers the whole body, not one piece: with 1,048,000 bytes held, 576 more still
    // fit and 577 end the transfer with CURLE_WRITE_ERROR, which OnDone turns into its own
    // message.
    if (body.size() + count > kLargestHttpReply)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

} // namespace

// The library, and the connections that it keeps open between exchanges.
class CurlHttpClient::Session {
public:
    Session()
    {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("Cannot start libcurl");
        m_Multi.reset(curl_multi_init());
    }
    ~Session()
    {
        // Members are destroyed after this body, so without the explicit reset the multi handle
        // would be cleaned up after the library had shut down.
        m_Multi.reset();
        curl_global_cleanup();
    }

    CURLM* Multi() const { return m_Multi.get(); }

private:
    CurlPointer<CURLM, &curl_multi_cleanup> m_Multi;
};

// One exchange. It follows redirects by itself, because libcurl would take the secret headers along to any host.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, const std::filesystem::path& caFile)
        : m_Multi(multi)
        , m_Request(std::move(request))
        , m_Deadline(SteadyClock::now() + m_Request.Timeout)
    {
        if (!m_Multi || !m_Easy)
            throw std::runtime_error("Cannot start an HTTP exchange");
        // Pump finds its way back from the handle through this pointer, so a Transfer must not
        // move. The list holds it by unique_ptr for that reason.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or a time-out would wait for the name lookup's thread.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
        Set(CURLOPT_WRITEDATA, &m_Body);
        Trust(caFile);
        SetVerb();
        Begin();
    }
    // The handle has to leave the multi handle before m_Easy frees it, so the session must outlive
    // its transfers.
    ~Transfer() { curl_multi_remove_handle(m_Multi, m_Easy.get()); }

    const std::shared_ptr<HttpExchange>& Exchange() const { return m_Exchange; }

    void OnDone(CURLcode result)
    {
        if (result != CURLE_OK)
            return GiveUp(result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));
        // libcurl reports the target here because it was not told to follow it. For a POST the
        // redirect itself is the response.
        if (const char* next = Info<const char*>(CURLINFO_REDIRECT_URL); next && m_Request.Verb == HttpVerb::Get)
            return Redirect(next);
        *m_Exchange = {.Ended = true, .Response = TakeResponse()};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(m_Easy.get(), option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const
    {
        Value value{};
        curl_easy_getinfo(m_Easy.get(), info, &value);
        return value;
    }

    void Trust(const std::filesystem::path& caFile)
    {
        if (!caFile.empty()) {
            // With a file of its own, the system's folder is switched off, so that nothing but
            // this file is trusted.
            Set(CURLOPT_CAINFO, caFile.c_str());
            Set(CURLOPT_CAPATH, nullptr);
        } else if (Info<const char*>(CURLINFO_CAPATH)) {
            // The system's folder of certificates is read as needed. Parsing its bundle would take several frames.
            Set(CURLOPT_CAINFO, nullptr);
        }
    }

    void SetVerb()
    {
        if (m_Request.Verb == HttpVerb::Handshake) {
            Set(CURLOPT_CONNECT_ONLY, 1L);
        } else if (m_Request.Verb == HttpVerb::Post) {
            // libcurl keeps the pointer and copies nothing, so m_Request.Body must stay unchanged
            // until the exchange ends. The explicit size lets the body hold zero bytes.
            Set(CURLOPT_POSTFIELDS, m_Request.Body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.Body.size()));
        }
    }

    void SetHeaders()
    {
        // These two keep libcurl from adding headers of that name on its own.
        std::vector<std::string> lines{"Expect:", "Content-Type:"};
        // To libcurl, "Name:" without a value means to leave the header out, while "Name;" sends
        // it empty.
        for (const auto& [name, value] : m_Request.Headers)
            lines.push_back(Trim(value).empty() ? name + ";" : name + ": " + value);

        m_Headers.reset();
        for (const std::string& line : lines)
            m_Headers.reset(curl_slist_append(m_Headers.release(), line.c_str()));
        // The list is not copied either, so it lives in a member until the next Begin replaces it.
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
    }

    void Begin()
    {
        // Redirects share one deadline: if the first hop used 1800 of 5000 ms, the next gets 3200.
        // At least 1 ms is set, because 0 would mean no time limit.
        const auto timeLeft = std::chrono::ceil<std::chrono::milliseconds>(m_Deadline - SteadyClock::now());
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(timeLeft, 1ms).count()));
        Set(CURLOPT_URL, m_Request.Url.c_str());
        // An empty text turns proxies off, even one named in the environment; null goes back to
        // libcurl's default. A redirect may change which applies, so it is set at each Begin.
        Set(CURLOPT_PROXY, IsLoopback(m_Request.Url) ? "" : nullptr);
        SetHeaders();
        m_Body.clear();
        if (const CURLMcode result = curl_multi_add_handle(m_Multi, m_Easy.get()); result != CURLM_OK)
            GiveUp(curl_multi_strerror(result));
    }

    void Redirect(std::string next)
    {
        if (++m_Redirects > kMostRedirects)
            return GiveUp("Too many redirects");
        // Compared before m_Request.Url is overwritten. Headers erased here stay gone for later
        // hops, even if one leads back to the first host.
        if (!HaveSameHost(m_Request.Url, next)) {
            for (const std::string& secret : m_Request.SecretHeaders)
                std::erase_if(m_Request.Headers,
                              [&](const auto& header) { return EqualsIgnoreCase(header.first, secret); });
        }
        m_Request.Url = std::move(next);
        // A handle can't be added twice, and its new options take effect when it is added again.
        curl_multi_remove_handle(m_Multi, m_Easy.get());
        Begin();
    }

    HttpResponse TakeResponse()
    {
        HttpResponse response{.Status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)),
                              .Body = std::move(m_Body)};
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(m_Easy.get(), CURLH_HEADER, -1, header)))
            response.Headers.emplace_back(header->name, header->value);
        return response;
    }

    void GiveUp(std::string_view reason)
    {
        // A device that stays offline would fill the log with its handshakes.
        if (m_Request.Verb != HttpVerb::Handshake)
            Log::Warning(fmt::format("No answer from {}: {}", UrlPart(m_Request.Url, CURLUPART_HOST), reason));
        // Response stays empty, which is how the caller tells a failure from an answer.
        m_Exchange->Ended = true;
    }

    CURLM* m_Multi;
    HttpRequest m_Request;
    // Declared after m_Request, because its initialiser reads the timeout from there.
    SteadyClock::time_point m_Deadline;
    int m_Redirects = 0;
    std::string m_Body;
    std::shared_ptr<HttpExchange> m_Exchange = std::make_shared<HttpExchange>();
    CurlPointer<curl_slist, &curl_slist_free_all> m_Headers;
    // Last, so that it is destroyed first, while the body, the request and the header list it
    // points to still exist.
    CurlPointer<CURL, &curl_easy_cleanup> m_Easy{curl_easy_init()};
};

CurlHttpClient::CurlHttpClient(std::filesystem::path caFile)
    : m_CaFile(std::move(caFile))
{
}

CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<const HttpExchange> CurlHttpClient::Send(HttpRequest request)
{
    // Checked before anything is created, so a refused request leaves no trace.
    for (const auto& [name, value] : request.Headers)
        CheckHeader(name, value);
    // Not before it is needed: a game without a backend opens no socket at all.
    if (!m_Session)
        m_Session = std::make_unique<Session>();

    m_Transfers.push_back(std::make_unique<Transfer>(m_Session->Multi(), std::move(request), m_CaFile));
    const std::shared_ptr<const HttpExchange> exchange = m_Transfers.back()->Exchange();
    m_Routines.StartRoutine(m_Pump, IfRunning::Abort, PumpEachFrame());
    return exchange;
}

void CurlHttpClient::Pump(std::chrono::milliseconds longestWait)
{
    // Must come first, as m_Session is null until the first Send.
    if (!IsBusy())
        return;
    CURLM* const multi = m_Session->Multi();
    int count = 0;
    if (longestWait > 0ms)
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(longestWait.count()), nullptr);
    curl_multi_perform(multi, &count);

    // OnDone may put a redirected handle back into the multi handle during this loop. Its exchange
    // has not ended, so the erase below keeps it. Erasing waits for the loop's end, since it frees
    // handles.
    while (const CURLMsg* done = curl_multi_info_read(multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->OnDone(done->data.result);
    }
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->Exchange()->Ended; });
}

Routine CurlHttpClient::PumpEachFrame()
{
    while (IsBusy()) {
        co_await NextFrame();
        // No wait, so the frame is not held up.
        Pump(0ms);
    }
}

} // namespace Platform
