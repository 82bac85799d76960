/*
 * Hands each logged entry to the registered listeners, synchronously and in the order they
 * registered. The functions of Log end in Write, which holds the feed's recursive mutex during the
 * callbacks; LogListener's constructor and destructor take the same mutex to change the list.
 * Describe flattens an exception and its causes into one line of text.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Keel {
namespace {

constexpr const char* kCauseSeparator = " ---> ";

struct Feed {
    // Held while listeners run, so that none is called once its destructor has returned.
    std::recursive_mutex Mutex;
    std::vector<std::shared_ptr<LogListener::Callback>> Listeners;
};

Feed& TheFeed()
{
    // Built on first use, so logging works even while other static objects are being initialised.
    static Feed feed;
    return feed;
}

void Write(LogLevel level, std::string_view message)
{
    const LogEntry entry{level, std::string(message)};
    Feed& feed = TheFeed();
    // Recursive, because a callback may itself log or destroy a listener on this thread.
    const std::scoped_lock lock(feed.Mutex);
    const auto listeners = feed.Listeners; // A listener may add or remove listeners.
    for (const auto& listener : listeners) {
        // Skips a listener that an earlier callback removed. One added meanwhile is not in the
        // copy and first hears the next entry. The copy also keeps a callback alive if it destroys
        // its own listener.
        if (std::ranges::find(feed.Listeners, listener) != feed.Listeners.end())
            (*listener)(entry);
    }
}

} // namespace

void Log::Info(std::string_view message)
{
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Exception(const std::exception& exception)
{
    Write(LogLevel::Exception, Describe(exception));
}

LogListener::LogListener(Callback callback)
    : m_Callback(std::make_shared<Callback>(std::move(callback)))
{
    const std::scoped_lock lock(TheFeed().Mutex);
    TheFeed().Listeners.push_back(m_Callback);
}

LogListener::~LogListener()
{
    const std::scoped_lock lock(TheFeed().Mutex);
    // Compares pointers, so just this listener's entry goes.
    std::erase(TheFeed().Listeners, m_Callback);
}

WrappedException::WrappedException(const std::string& message, const std::exception& cause)
    : std::runtime_error(message)
    , m_Cause(Describe(cause))
{
}

std::string Describe(const std::exception& exception)
{
    const std::string message = exception.what();
    // Cause() already holds the whole chain as text, so no recursion is needed here.
    if (const auto* wrapped = dynamic_cast<const WrappedException*>(&exception))
        return message + kCauseSeparator + wrapped->Cause();
    try {
        // Does nothing unless the exception carries a nested one; then each level adds its message
        // in front.
        std::rethrow_if_nested(exception);
    } catch (const std::exception& cause) {
        return message + kCauseSeparator + Describe(cause);
    }
    return message;
}

} // namespace Keel
