#include "engine/base/Culture.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ucal.h>

namespace Keel {
namespace {

using Symbols = icu::DateFormatSymbols;
using NameList = const icu::UnicodeString* (Symbols::*)(int32_t&, Symbols::DtContextType, Symbols::DtWidthType) const;

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

std::string CalendarName(const std::string& locale, NameList list, int index)
{
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status))
        return {};
    int32_t count = 0;
    const icu::UnicodeString* names = (symbols.*list)(count, Symbols::STANDALONE, Symbols::WIDE);
    return index >= 0 && index < count ? ToUtf8(names[index]) : std::string();
}

} // namespace

std::optional<Culture> Culture::Find(std::string_view code)
{
    const icu::Locale locale(std::string(code).c_str());
    const std::string_view language = locale.getLanguage();
    for (int32_t index = 0; index < uloc_countAvailable(); ++index) {
        if (language == uloc_getAvailable(index))
            return Culture(locale.getName());
    }
    return std::nullopt;
}

Culture Culture::OfDevice()
{
    return Culture(icu::Locale::getDefault().getName());
}

std::string Culture::ToUpper(std::string_view text) const
{
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(m_Locale.c_str())));
}

std::string Culture::MonthName(int month) const
{
    return CalendarName(m_Locale, &Symbols::getMonths, month - 1);
}

std::string Culture::DayName(Weekday day) const
{
    return CalendarName(m_Locale, &Symbols::getWeekdays, UCAL_SUNDAY + static_cast<int>(day));
}

} // namespace Keel
