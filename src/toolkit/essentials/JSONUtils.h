// JSON for people to read: indented text, and values kept in plain files.
#pragma once

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "toolkit/Namespace.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kestrivo::JSON::JSONUtils {

inline constexpr char INDENT_STRING = '\t';

// Puts each member and element of a compact text on a line of its own.
std::string FormatJson(std::string_view json);

// A file that is missing or malformed is logged, and gives a default value.
template <class T>
T LoadInfo(const std::filesystem::path& path)
{
    try {
        if (const std::optional<std::string> text = ReadFile(path))
            return FromJson<T>(*text);
        Log::Info("File does not exist: " + path.string());
    } catch (const std::exception& error) {
        Log::Info(Describe(error));
    }
    return {};
}

// Throws when the file cannot be written.
template <class T>
void SaveInfo(const T& data, const std::filesystem::path& path)
{
    if (const WriteResult result = WriteFileAtomically(path, FormatJson(ToJson(data))); !result)
        throw std::runtime_error(result.Error);
}

} // namespace Kestrivo::JSON::JSONUtils
