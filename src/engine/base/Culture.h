// What a language does in its own way: capital letters, dates, numbers, and the plural forms of its counts.
#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Keel {

class Culture {
public:
    // The neutral culture: English names, capitals by the rules that most languages share, and numbers as files and
    // logs write them.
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
    // A number written plainly, as "-1234567.50", in the language's own symbols and grouping: "-1.234.567,50" in
    // German, "12,34,567.50" in Hindi. It keeps its digits, which are 0 to 9 in every language, and a number of four
    // digits or fewer before the point is not grouped. The neutral culture, and a text that is not such a number,
    // leave it as it is.
    std::string WriteNumber(std::string_view plain) const;
    // "zero", "one", "two", "few", "many" or "other".
    std::string PluralCategory(std::int64_t count) const;

private:
    explicit Culture(std::string locale)
        : m_Locale(std::move(locale))
        , m_WritesNumbersPlainly(false)
    {
    }

    std::string m_Locale = "en";
    bool m_WritesNumbersPlainly = true;
};

} // namespace Keel
