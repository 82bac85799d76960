#include "toolkit/analytics/LoadOrRecreate.h"

#include "toolkit/essentials/FormatFailure.h"

#include <stdexcept>

namespace Kestrivo::Analytics {

void ReportLoadFailure(std::string_view pattern, const std::exception& error)
{
    if (pattern.find("{0}") == std::string_view::npos)
        AnalyticsManager::LogException(std::string(pattern), error);
    else // A new error, not one wrapped around the cause: the message already holds it.
        AnalyticsManager::LogException(std::runtime_error(FormatFailure(pattern, error)));
}

} // namespace Kestrivo::Analytics
