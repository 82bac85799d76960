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

// In the pattern, {0} stands for what went wrong and {1} for the cause of that, if it has one.
inline std::string FormatFailure(std::string_view pattern, const std::exception& error)
{
    const auto* wrapped = dynamic_cast<const WrappedException*>(&error);
    return Format(pattern, error.what(), wrapped ? wrapped->Cause() : "");
}

} // namespace Kestrivo::Essentials
