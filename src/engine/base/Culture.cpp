#include "engine/base/Culture.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>

#include <memory>

namespace Keel {
namespace {

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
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

std::string Culture::FormatDate(DateTime date, std::string_view pattern) const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale((m_Locale + "@calendar=gregorian;numbers=latn").c_str());
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), locale, status);
    if (U_FAILURE(status))
        return {};
    format.setTimeZone(*icu::TimeZone::getGMT());
    const auto milliseconds = static_cast<UDate>(date.UnixMilliseconds());
    icu::UnicodeString text;
    return ToUtf8(format.format(milliseconds, text));
}

std::string Culture::ShortDayName(Weekday day) const
{
    using Symbols = icu::DateFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(icu::Locale(m_Locale.c_str()), status);
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count, Symbols::STANDALONE, Symbols::ABBREVIATED);
    const int index = UCAL_SUNDAY + static_cast<int>(day);
    return U_SUCCESS(status) && index < count ? ToUtf8(names[index]) : std::string();
}

std::string Culture::PluralCategory(std::int64_t count) const
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(m_Locale.c_str()), status));
    return U_SUCCESS(status) ? ToUtf8(rules->select(static_cast<double>(count))) : "other";
}

} // namespace Keel
