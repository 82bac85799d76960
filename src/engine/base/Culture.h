// What a language does in its own way: capital letters, and the names of months and days.
#pragma once

#include "engine/base/DateTime.h"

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
    // The name as it stands alone, for a month from 1 to 12.
    std::string MonthName(int month) const;
    std::string DayName(Weekday day) const;

private:
    explicit Culture(std::string locale)
        : m_Locale(std::move(locale))
    {
    }

    std::string m_Locale = "en";
};

} // namespace Keel
