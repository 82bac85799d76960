// What a language does in its own way: capital letters, dates, and the plural forms of its counts.
#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Keel {

class Culture {
public:
    // The neutral culture: English names, and capitals by the rules that most languages share.
    Culture() = default;

    // By a code such as "de", "pt-br" or "zh-Hans", in any letter case. Nothing when the language is unknown.
    static std::optional<Culture> Find(std::string_view code);
    // The one that the user's system is set to.
    static Culture OfDevice();

    std::string ToUpper(std::string_view text) const;
    // By a Unicode date pattern such as "d MMMM", always in the Gregorian calendar and with the digits 0 to 9.
    std::string FormatDate(DateTime date, std::string_view pattern) const;
    // As it heads a calendar's column.
    std::string ShortDayName(Weekday day) const;
    // "zero", "one", "two", "few", "many" or "other".
    std::string PluralCategory(std::int64_t count) const;

private:
    explicit Culture(std::string locale)
        : m_Locale(std::move(locale))
    {
    }

    std::string m_Locale = "en";
};

} // namespace Keel
