/*
 * Parses JSON text into a rapidjson tree and reads typed values out of it. The parser's events
 * pass through TreeBuilder into a Document, and a JsonValue is a shared pointer to one node that
 * also owns the whole Document. The typed readers check the node's kind and range before they
 * touch it and throw JsonError otherwise; the templates in the header build on them. WriteJson
 * takes the opposite way and feeds a tree back to a JsonWriter.
 */
#include "engine/base/Json.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>

#include <algorithm>
#include <cmath>

namespace Keel {
namespace {

using Node = rapidjson::Value;
using rapidjson::SizeType;

// The pointer has no type in the header, which keeps rapidjson out of it. This cast holds only
// while every m_Node points at a Node, so constructors must be given nothing else.
const Node& NodeOf(const std::shared_ptr<const void>& node)
{
    return *static_cast<const Node*>(node.get());
}

// Uses the stored length, since a JSON string may contain a zero character. The view is valid only
// as long as the tree.
std::string_view TextOf(const Node& node)
{
    return {node.GetString(), node.GetStringLength()};
}

void Require(bool holds, std::string_view expected)
{
    if (!holds)
        throw JsonError(fmt::format("expected {}", expected));
}

// Stands between the parser and the tree: it limits the nesting, mends broken UTF-8, and converts numbers itself,
// because the parser's exact conversion reads out of bounds on extreme exponents.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    explicit TreeBuilder(rapidjson::Document& tree)
        : m_Tree(tree)
    {
    }

    // Returning false from one of these handlers stops the parser with a termination error, which
    // Parse reports as a refusal.
    bool Null() { return m_Tree.Null(); }
    bool Bool(bool flag) { return m_Tree.Bool(flag); }
    bool StartObject() { return Enter() && m_Tree.StartObject(); }
    bool EndObject(SizeType count) { return Leave() && m_Tree.EndObject(count); }
    bool StartArray() { return Enter() && m_Tree.StartArray(); }
    bool EndArray(SizeType count) { return Leave() && m_Tree.EndArray(count); }

    bool String(const char* bytes, SizeType length, bool)
    {
        // Object keys come here too, because the base class passes Key on to String. The last
        // argument makes the tree copy the bytes, as this string dies on return.
        const std::string text = RepairUtf8({bytes, length});
        return m_Tree.String(text.data(), static_cast<SizeType>(text.size()), true);
    }

    bool RawNumber(const char* digits, SizeType length, bool)
    {
        const std::string_view text(digits, length);
        // Integers are tried first, to keep all their digits: 9223372036854775808 is one too large
        // for the signed form and is stored unsigned. What fits neither form becomes a double, and
        // a number that ParseDouble refuses ends the parsing.
        if (const auto number = ParseInt64(text))
            return m_Tree.Int64(*number);
        if (const auto number = ParseUInt64(text))
            return m_Tree.Uint64(*number);
        const auto number = ParseDouble(text);
        return number && m_Tree.Double(*number);
    }

private:
    // With a limit of 64, the 64th open array or object is accepted and the 65th is refused. This
    // also bounds the recursion of WriteJson.
    bool Enter() { return ++m_Depth <= JsonValue::kDeepestNesting; }
    bool Leave() { return --m_Depth >= 0; }

    rapidjson::Document& m_Tree;
    int m_Depth = 0;
};

// Also takes 5.0, which other programs write for 5, as far as a double counts exactly.
std::optional<std::int64_t> WholeNumber(const Node& node)
{
    // Beyond 2^53 neighbouring integers share one double, so the number that was written can no
    // longer be told. 5.5 is refused because truncating changes it.
    constexpr double kLargestExact = 0x1p53;
    if (node.IsInt64())
        return node.GetInt64();
    if (node.IsDouble() && std::abs(node.GetDouble()) <= kLargestExact
        && node.GetDouble() == std::trunc(node.GetDouble()))
        return static_cast<std::int64_t>(node.GetDouble());
    return std::nullopt;
}

} // namespace

// The default value holds a real null node, so the type tests work on it like on any other.
JsonValue::JsonValue()
    : m_Node(std::make_shared<const Node>())
{
}

JsonValue::JsonValue(std::shared_ptr<const void> node)
    : m_Node(std::move(node))
{
}

JsonValue JsonValue::Parse(std::string_view text)
{
    if (text.size() > kLongestText)
        throw JsonError("Invalid JSON: the text is too long");

    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::ParseResult result;
    // Populate takes the finished root from the tree's stack only if this returns true, so a
    // failed parse must return false. The result is kept outside because the error is reported
    // afterwards.
    auto parse = [&](rapidjson::Document& tree) {
        TreeBuilder builder(tree);
        // The iterative parser does not use the call stack for nesting. Numbers as strings is what
        // routes them to RawNumber.
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        result = rapidjson::Reader().Parse<kFlags>(stream, builder);
        return !result.IsError();
    };
    const auto tree = std::make_shared<rapidjson::Document>();
    tree->Populate(parse);

    // The parser takes a zero byte for the end of the text.
    if (!result.IsError() && stream.Tell() != text.size())
        result.Set(rapidjson::kParseErrorDocumentRootNotSingular, stream.Tell());
    if (result.IsError()) {
        // Only TreeBuilder's own false gives this code, so the message names its reasons instead
        // of rapidjson's.
        const bool refused = result.Code() == rapidjson::kParseErrorTermination;
        throw JsonError(fmt::format("Invalid JSON at byte {}: {}", result.Offset(),
                                    refused ? "Nested too deeply, or a number out of range."
                                            : rapidjson::GetParseError_En(result.Code())));
    }
    // The shared pointer owns the tree but points at its root. The cast to Node comes before the
    // type is lost, because NodeOf casts back to Node and not to Document.
    return JsonValue({tree, static_cast<const Node*>(tree.get())});
}

bool JsonValue::IsNull() const
{
    return NodeOf(m_Node).IsNull();
}

bool JsonValue::IsBool() const
{
    return NodeOf(m_Node).IsBool();
}

bool JsonValue::IsNumber() const
{
    return NodeOf(m_Node).IsNumber();
}

bool JsonValue::IsString() const
{
    return NodeOf(m_Node).IsString();
}

bool JsonValue::IsArray() const
{
    return NodeOf(m_Node).IsArray();
}

bool JsonValue::IsObject() const
{
    return NodeOf(m_Node).IsObject();
}

// A linear search in which the first of several equal keys wins, while Members returns them all. A
// key whose value is null is found; only a missing key gives nothing.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const
{
    RequireObject();
    for (const auto& member : NodeOf(m_Node).GetObject()) {
        // The child shares ownership of the whole tree, so it may outlive the value it came from.
        if (TextOf(member.name) == key)
            return JsonValue({m_Node, &member.value});
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, JsonValue>> JsonValue::Members() const
{
    RequireObject();
    std::vector<std::pair<std::string, JsonValue>> members;
    for (const auto& member : NodeOf(m_Node).GetObject())
        members.emplace_back(TextOf(member.name), JsonValue({m_Node, &member.value}));
    return members;
}

std::vector<JsonValue> JsonValue::Elements() const
{
    Require(IsArray(), "an array");
    std::vector<JsonValue> elements;
    elements.reserve(NodeOf(m_Node).Size());
    for (const Node& element : NodeOf(m_Node).GetArray())
        elements.push_back(JsonValue({m_Node, &element}));
    return elements;
}

std::string JsonValue::AsText() const
{
    // The string "5" and the number 5 therefore give the same text.
    return IsString() ? String() : ToJson(*this);
}

void JsonValue::WriteJson(JsonWriter& writer) const
{
    const Node& node = NodeOf(m_Node);
    if (IsObject()) {
        writer.BeginObject();
        // Each member is a JsonValue, so the writer calls WriteJson again for it; the elements of
        // an array go the same way.
        for (const auto& [key, value] : Members())
            writer.Member(key, value);
        writer.EndObject();
    } else if (IsArray()) {
        writer.Write(Elements());
    } else if (IsString()) {
        writer.Write(TextOf(node));
    } else if (IsBool()) {
        // The number tests below run from exact to inexact. A small integer would also pass as
        // unsigned and as a plain number, and a large one written as a double would lose digits.
        writer.Write(node.GetBool());
    } else if (node.IsInt64()) {
        writer.Write(node.GetInt64());
    } else if (node.IsUint64()) {
        writer.Write(node.GetUint64());
    } else if (IsNumber()) {
        writer.Write(node.GetDouble());
    } else {
        writer.Null();
    }
}

bool JsonValue::Bool() const
{
    // rapidjson merely asserts the type in its getters, so it must be checked before the call.
    Require(IsBool(), "true or false");
    return NodeOf(m_Node).GetBool();
}

std::int64_t JsonValue::Signed(std::int64_t min, std::int64_t max) const
{
    // An unsigned number above the signed range counts as no whole number here, which is why
    // Unsigned looks for it first.
    const auto number = WholeNumber(NodeOf(m_Node));
    if (!number || *number < min || *number > max)
        throw JsonError(fmt::format("expected a whole number from {} to {}", min, max));
    return *number;
}

std::uint64_t JsonValue::Unsigned(std::uint64_t max) const
{
    const Node& node = NodeOf(m_Node);
    if (node.IsUint64() && node.GetUint64() <= max)
        return node.GetUint64();
    // Reached by 5.0, which is accepted as 5, and by values to refuse, such as -1 or 300 for a
    // limit of 255. The limit is cut to the signed range because Signed takes no more.
    const auto signedMax = std::min<std::uint64_t>(max, std::numeric_limits<std::int64_t>::max());
    return static_cast<std::uint64_t>(Signed(0, static_cast<std::int64_t>(signedMax)));
}

float JsonValue::Float() const
{
    // Lost precision is accepted, but 1e39 becomes infinite in a float and is refused.
    const auto number = static_cast<float>(Double());
    Require(std::isfinite(number), "a number of single precision");
    return number;
}

double JsonValue::Double() const
{
    Require(IsNumber(), "a number");
    // Integers are converted as well, rounded when they have more digits than a double holds.
    return NodeOf(m_Node).GetDouble();
}

std::string JsonValue::String() const
{
    Require(IsString(), "a string");
    return std::string(TextOf(NodeOf(m_Node)));
}

std::vector<JsonValue> JsonValue::Elements(std::size_t count) const
{
    // The count is checked before the caller reads an element, so a wrong length leaves a fixed
    // array untouched.
    std::vector<JsonValue> elements = Elements();
    if (elements.size() != count)
        throw JsonError(fmt::format("expected {} elements", count));
    return elements;
}

void JsonValue::RequireObject() const
{
    Require(IsObject(), "an object");
}

void JsonValue::RethrowUnder(std::string_view key, const JsonError& error)
{
    // ReadFields calls this at each level on the way out, so the message grows into a path: a bad
    // "x" inside "pos" reads "pos: x: expected a number".
    throw JsonError(fmt::format("{}: {}", key, error.what()));
}

} // namespace Keel
