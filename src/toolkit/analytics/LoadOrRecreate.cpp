#include "toolkit/analytics/LoadOrRecreate.h"

#include "engine/base/Log.h"
#include "toolkit/essentials/FormatFailure.h"

#include <stdexcept>

namespace Kestrivo::Analytics {

namespace {

constexpr std::string_view kCause = "{0}";
constexpr std::string_view kInnerCause = "{1}";

bool HasInnerCause(const std::exception& error)
{
    return dynamic_cast<const WrappedException*>(&error) != nullptr;
}

// "Failed to load: {0} -> {1}" becomes "Failed to load: {0}", rather than leaving " -> " dangling at the end.
std::string WithoutEmptyInnerCause(std::string_view pattern)
{
    std::string shown(pattern);
    const size_t cause = shown.find(kCause);
    const size_t inner = shown.find(kInnerCause);
    if (cause != std::string::npos && inner != std::string::npos && inner > cause)
        shown.erase(cause + kCause.size(), inner + kInnerCause.size() - cause - kCause.size());
    return shown;
}

} // namespace

void ReportLoadFailure(std::string_view pattern, const std::exception& error)
{
    if (pattern.find(kCause) == std::string_view::npos) {
        AnalyticsManager::LogException(std::string(pattern), error);
        return;
    }
    // A new error, not one wrapped around the cause: the message already holds it.
    const std::string shown = HasInnerCause(error) ? std::string(pattern) : WithoutEmptyInnerCause(pattern);
    AnalyticsManager::LogException(std::runtime_error(FormatFailure(shown, error)));
}

} // namespace Kestrivo::Analytics
