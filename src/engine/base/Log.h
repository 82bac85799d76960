// The log. It prints nothing by itself: entries go to whoever listens (the terminal, the diagnostics console, a test).
// Any thread may log, which makes this feed the one thing in the program that no Engine owns.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Keel {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
};

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception& exception);
} // namespace Log

// Hears every entry for as long as it lives, on the thread that logged it, one entry at a time.
class LogListener {
public:
    using Callback = std::function<void(const LogEntry&)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    std::shared_ptr<Callback> m_Callback;
};

// Says what was being done when another exception was caught: WrappedException("[Board] Undo failed", caught).
class WrappedException : public std::runtime_error {
public:
    WrappedException(const std::string& message, const std::exception& cause);

    const std::string& Cause() const { return m_Cause; }

private:
    std::string m_Cause;
};

// The exception's message followed by those of its causes: "outer ---> inner".
std::string Describe(const std::exception& exception);

} // namespace Keel
