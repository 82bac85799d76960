// How the owner of a saved record gets over a damaged file: it reports the failure, deletes the file and starts anew.
// The damaged file's ".bad" copy stays behind.
#pragma once

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/essentials/PersistentData.h"

#include <string>
#include <string_view>

namespace Kestrivo::Analytics {

// In the message, {0} stands for what went wrong and {1} for the cause of that, if it has one.
template <class Record>
Record LoadOrRecreate(std::string_view fileName, const std::string& failureMessage)
{
    try {
        return Record::Load(fileName);
    } catch (const std::exception& error) {
        const auto* wrapped = dynamic_cast<const WrappedException*>(&error);
        AnalyticsManager::LogException(Format(failureMessage, error.what(), wrapped ? wrapped->Cause() : ""), error);
    }
    // Not by loading again: in a read-only folder the damaged file is still there.
    Record::Delete(fileName);
    Record record;
    record.SetFilePath({}, fileName);
    return record;
}

} // namespace Kestrivo::Analytics
