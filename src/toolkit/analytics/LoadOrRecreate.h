// How the owner of a saved record gets over a damaged file: it reports the failure, deletes the file and starts anew.
// The damaged file's ".bad" copy stays behind.
#pragma once

#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/essentials/PersistentData.h"

#include <exception>
#include <string>
#include <string_view>

namespace Kestrivo::Analytics {

// The report names the cause once: where the pattern puts it ({0}, and {1} for an inner cause), or after the message
// when the pattern has no place for it. Without an inner cause, {1} and the words that lead up to it are left out.
void ReportLoadFailure(std::string_view pattern, const std::exception& error);

template <class Record>
Record LoadOrRecreate(std::string_view fileName, std::string_view failurePattern)
{
    try {
        return Record::Load(fileName);
    } catch (const std::exception& error) {
        ReportLoadFailure(failurePattern, error);
    }
    // Not by loading again: in a read-only folder the damaged file is still there.
    Record::Delete(fileName);
    Record record;
    record.SetFilePath({}, fileName);
    return record;
}

} // namespace Kestrivo::Analytics
