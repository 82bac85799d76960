/*
 * Stateless helpers: log calls that put the context's scene path after the message, and
 * conversions for colours, epoch seconds, white space and the place of one object relative to
 * another.
 */
#include "toolkit/essentials/Utilities.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"

#include <fmt/format.h>
#include <unicode/uchar.h>

#include <stdexcept>

namespace Kestrivo::Essentials {
namespace {

std::string WithContext(std::string_view message, const SceneObject* context)
{
    return context ? fmt::format("{} ({})", message, context->Path()) : std::string(message);
}

} // namespace

void CDebug::Log(std::string_view message, const SceneObject* context)
{
    Keel::Log::Info(WithContext(message, context));
}

void CDebug::LogWarning(std::string_view message, const SceneObject* context)
{
    Keel::Log::Warning(WithContext(message, context));
}

void CDebug::LogError(std::string_view message, const SceneObject* context)
{
    Keel::Log::Error(WithContext(message, context));
}

void CDebug::LogException(const std::exception& exception)
{
    Keel::Log::Exception(exception);
}

std::string ColorHelper::ColorToHex(Color color)
{
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    // The channels are clamped before they are scaled, so that none needs more than two digits:
    // 0.5 becomes 127.5, rounds to 128 and prints as 80, and 1.7 prints as FF. Alpha is left out.
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.R), byte(color.G), byte(color.B));
}

Color ColorHelper::HexToColor(std::string_view hex)
{
    // Either prefix comes off first, as ParseColor is given a single "#": "0x11223344" goes in as
    // "#11223344", with its alpha.
    const std::string digits = Replace(Replace(hex, "0x", ""), "#", "");
    if (const auto color = ParseColor('#' + digits.substr(0, digits.size() == 8 ? 8 : 6)))
        return *color;
    throw std::invalid_argument("Not a colour: " + std::string(hex));
}

std::int64_t EpochConverter::FromDateTime(DateTime date)
{
    return (date - FromUnixTime(0)) / std::chrono::seconds(1);
}

std::string StringExtensions::RemoveWhitespace(std::string_view input)
{
    // The test needs whole characters: a no-break space is two bytes in UTF-8, and neither byte
    // alone would be known as white space.
    std::u32string characters = DecodeUtf8(input);
    std::erase_if(characters, [](char32_t character) { return u_isUWhiteSpace(static_cast<UChar32>(character)); });
    return EncodeUtf8(characters);
}

Vec2 UIUtils::SwitchToLayoutRect(const SceneObject& from, const SceneObject& to)
{
    // Position is measured in the parent's space, so both screen positions are brought there
    // before they are subtracted. With `from` at X 30, `to` at X 10 and a Position.X of 5, the
    // shift is 20 and the result 25, or -15 in a mirrored parent.
    const Transform space = to.Parent() ? to.Parent()->ToScreen() : Transform();
    Vec2 shift = space.Unapply(from.ScreenPosition()) - space.Unapply(to.ScreenPosition());
    // In a mirrored parent a position to the right is a negative one.
    if (to.Parent() && to.Parent()->IsMirrored())
        shift.X = -shift.X;
    return to.Position() + shift;
}

} // namespace Kestrivo::Essentials
