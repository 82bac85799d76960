// Words a caught exception for the log or for a crash report.
// The owners of saved records each have a pattern of their own.
#pragma once

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "toolkit/Namespace.h"

#include <exception>
#include <string>
#include <string_view>

namespace Kestrivo::Essentials {

// In the pattern, {0} stands for what went wrong and {1} for the cause of that. Without a cause, {1} and the words
// between it and {0} are left out: "Failed to load: {0} -> {1}" then reads "Failed to load: {0}".
inline std::string FormatFailure(std::string_view pattern, const std::exception& error)
{
    if (const auto* wrapped = dynamic_cast<const WrappedException*>(&error))
        return Format(pattern, error.what(), wrapped->Cause());
    std::string shown(pattern);
    const size_t what = shown.find("{0}");
    const size_t cause = shown.find("{1}");
    if (what != shown.npos && cause != shown.npos && cause > what)
        shown.erase(what + 3, cause - what);
    return Format(shown, error.what());
}

} // namespace Kestrivo::Essentials
