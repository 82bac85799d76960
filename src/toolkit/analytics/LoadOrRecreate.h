// How the owner of a saved record gets over a damaged file: it reports the failure, deletes the file and starts anew.
// The damaged file's ".bad" copy stays behind.
#pragma once

#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/essentials/FormatFailure.h"
#include "toolkit/essentials/PersistentData.h"

#include <string>
#include <string_view>

namespace Kestrivo::Analytics {

// The message is a pattern for FormatFailure.
template <class Record>
Record LoadOrRecreate(std::string_view fileName, const std::string& failureMessage)
{
    try {
        return Record::Load(fileName);
    } catch (const std::exception& error) {
        AnalyticsManager::LogException(FormatFailure(failureMessage, error), error);
    }
    // Not by loading again: in a read-only folder the damaged file is still there.
    Record::Delete(fileName);
    Record record;
    record.SetFilePath({}, fileName);
    return record;
}

} // namespace Kestrivo::Analytics
