// A value that the inspector shows live. Members are found by name in the lists that a type gives of them, each
// written like the field list of engine/base/Json.h: Fields, Properties for computed values, and StaticMembers.
#pragma once

#include "debug/Namespace.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "toolkit/essentials/JSONUtils.h"

#include <functional>
#include <optional>
#include <string>

namespace RecordKeeperVurl::Inspector {

inline constexpr char kNoValue[] = "n/a";

struct VurlWatchItem {
    std::string Description;
    bool ConvertToJson = false;
    std::function<std::string()> GetValue;
};

// Notes the text of the first member of one name among those that it is shown.
struct MemberReader {
    template <class T>
    void operator()(std::string_view name, const T& value)
    {
        if (name == Name && !Text)
            Text = TextOf(value);
    }

    template <class T>
    std::string TextOf(const T& value) const
    {
        if constexpr (JsonShape::Nullable<T>)
            return value ? TextOf(*value) : kNoValue;
        else if constexpr (Formattable<T>)
            return AsJson ? JSON::JSONUtils::FormatJson(ToJson(value)) : ToText(value);
        else
            return AsJson ? JSON::JSONUtils::FormatJson(ToJson(value)) : ToJson(value);
    }

    std::string_view Name;
    bool AsJson = false;
    std::optional<std::string> Text;
};

} // namespace RecordKeeperVurl::Inspector
