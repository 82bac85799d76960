/*
 * Passes text, dates, numbers and counts to ICU under the locale name that the culture holds, and
 * brings the results back as UTF-8. ICU reports failure through a status that later calls leave
 * alone once it is set, so a method can check it once at the end. On failure the methods that
 * check it fall back to an empty text, the plain number or "other".
 */
#include "engine/base/Culture.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <memory>

namespace Keel {
namespace {

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

struct Digits {
    int Whole = 0;
    int Decimals = 0;
};

// "-0012.50" has 4 and 2; nothing when the text is not such a number.
std::optional<Digits> DigitsOf(std::string_view plain)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    plain.remove_prefix(plain.starts_with('-'));
    const std::size_t point = std::min(plain.find('.'), plain.size());
    const std::string_view whole = plain.substr(0, point);
    // Without a point both bounds meet at the end and this is empty. "5." is empty here too, but
    // its point gives it away, and "1.2.3" leaves "2.3", which fails the digit test.
    const std::string_view decimals = plain.substr(std::min(point + 1, plain.size()));
    if (whole.empty() || (point < plain.size() && decimals.empty()) || !std::ranges::all_of(whole, isDigit)
        || !std::ranges::all_of(decimals, isDigit))
        return std::nullopt;
    return Digits{static_cast<int>(whole.size()), static_cast<int>(decimals.size())};
}

} // namespace

// ICU first brings the code into its own form, so "pt-br" becomes "pt_BR". The language part alone
// must be known; the region stays in the stored name. Even "en" found this way differs from the
// neutral culture, as it groups its numbers.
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

// The length may change: a German "ß" becomes "SS".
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
    // UnixMilliseconds takes the date as UTC whatever its kind. Formatting in GMT therefore shows
    // the hours as they stand in the date, where the device's zone would shift them.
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
    // ICU leaves entry 0 empty and counts from Sunday as 1, so Sunday, our 0, reads entry 1 and
    // Saturday reads entry 7.
    const int index = UCAL_SUNDAY + static_cast<int>(day);
    return U_SUCCESS(status) && index < count ? ToUtf8(names[index]) : std::string();
}

std::string Culture::WriteNumber(std::string_view plain) const
{
    const std::optional<Digits> digits = DigitsOf(plain);
    if (m_WritesNumbersPlainly || !digits)
        return std::string(plain);
    namespace number = icu::number;
    UErrorCode status = U_ZERO_ERROR;
    // The rest of the game, its clocks and its counts on the table, shows the digits 0 to 9 in every language.
    icu::Locale locale(m_Locale.c_str());
    locale.setKeywordValue("numbers", "latn", status);
    // The widths come from the text itself, so that zeros at both ends survive: "0012.50" asks for
    // at least 4 whole digits and exactly 2 decimals, and gives "0012,50" in German.
    const number::LocalizedNumberFormatter format = number::NumberFormatter::withLocale(locale)
                                                        .grouping(UNUM_GROUPING_MIN2)
                                                        .integerWidth(number::IntegerWidth::zeroFillTo(digits->Whole))
                                                        .precision(number::Precision::fixedFraction(digits->Decimals));
    // ICU gets the number as text, so a long one does not lose digits on the way through a double.
    const number::FormattedNumber written =
        format.formatDecimal({plain.data(), static_cast<int32_t>(plain.size())}, status);
    const icu::UnicodeString text = written.toString(status);
    return U_SUCCESS(status) ? ToUtf8(text) : std::string(plain);
}

// In English 1 gives "one" and 2 gives "other"; in Russian 2 gives "few". The neutral culture
// counts as English does.
std::string Culture::PluralCategory(std::int64_t count) const
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(m_Locale.c_str()), status));
    return U_SUCCESS(status) ? ToUtf8(rules->select(static_cast<double>(count))) : "other";
}

} // namespace Keel
