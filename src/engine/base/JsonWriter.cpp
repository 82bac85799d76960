/*
 * Builds JSON text through a RapidJSON writer that appends to one string held in Output. The
 * writer tracks nesting and places commas and colons, while Raw and Real append their own text
 * straight to the same string after the writer has placed the separator. Text copies what has been
 * written so far.
 */
#include "engine/base/Json.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

namespace Keel {
namespace {

// A std::string in the shape that RapidJSON writes to.
struct TextStream {
    using Ch = char;

    void Put(char c) { Text.push_back(c); }
    void Flush() {}

    std::string Text;
};

template <typename Real>
std::string ShortestFiniteForm(Real number)
{
    constexpr Real kLargest = std::numeric_limits<Real>::max();
    // NaN becomes 0 and an infinity becomes the largest finite value, since JSON has no form for
    // either. Formatting in the number's own type keeps 0.1f as 0.1, where widening it to double
    // would give 0.10000000149011612.
    return fmt::format("{}", std::isnan(number) ? Real{0} : std::clamp(number, -kLargest, kLargest));
}

} // namespace

struct JsonWriter::Output {
    TextStream Stream;
    // Keeps a reference to Stream, so Stream must be declared, and thus built, first.
    rapidjson::Writer<TextStream> Writer{Stream};
};

JsonWriter::JsonWriter()
    : m_Output(std::make_unique<Output>())
{
}

JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject()
{
    m_Output->Writer.StartObject();
}

void JsonWriter::Key(std::string_view key)
{
    String(key);
}

void JsonWriter::EndObject()
{
    m_Output->Writer.EndObject();
}

void JsonWriter::BeginArray()
{
    m_Output->Writer.StartArray();
}

void JsonWriter::EndArray()
{
    m_Output->Writer.EndArray();
}

void JsonWriter::Null()
{
    m_Output->Writer.Null();
}

void JsonWriter::Raw(std::string_view json)
{
    // The writer only places the separator: it would copy the text byte by byte.
    m_Output->Writer.RawValue("", 0, rapidjson::kObjectType);
    m_Output->Stream.Text += json;
}

std::string JsonWriter::Text() const
{
    return m_Output->Stream.Text;
}

void JsonWriter::Bool(bool flag)
{
    m_Output->Writer.Bool(flag);
}

void JsonWriter::Integer(std::int64_t number)
{
    m_Output->Writer.Int64(number);
}

void JsonWriter::Integer(std::uint64_t number)
{
    m_Output->Writer.Uint64(number);
}

void JsonWriter::Real(float number)
{
    Raw(ShortestFiniteForm(number));
}

void JsonWriter::Real(double number)
{
    Raw(ShortestFiniteForm(number));
}

void JsonWriter::String(std::string_view text)
{
    // Repaired text is valid, so this calls itself at most once.
    if (!IsValidUtf8(text))
        return String(RepairUtf8(text));
    // An empty view may hold a null pointer, which the writer must not get.
    m_Output->Writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

} // namespace Keel
