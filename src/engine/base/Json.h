// JSON for saved records, remote values and requests. A type lists its fields once, in the order they are written:
//
//     void Fields(auto& field) { field("_Coins", m_Coins); field("_Games", m_Games); }
//
// A field is a flag, a number, an enumeration (as its number), a text, a sequence, a std::array, a map with text keys,
// an optional or smart pointer (null when absent), or another such type. A missing key keeps the field's value, an
// unknown key is ignored, and a value of the wrong type is a JsonError. A type may also have OnBeforeSerialize() and
// OnAfterDeserialize(), or take over with WriteJson(JsonWriter&) const and ReadJson(const JsonValue&).
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Keel {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace JsonShape {
template <typename T>
concept Nullable = requires(T value)
{
    value.reset();
    *value;
};
template <typename T>
concept Map = requires
{
    typename T::mapped_type;
};
template <typename T>
concept Sequence = requires(T value)
{
    value.push_back(std::declval<typename T::value_type>());
};
template <typename T>
concept FixedArray = requires(T value)
{
    value.fill(value[0]);
};
} // namespace JsonShape

// Writes compact JSON text, piece by piece.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    void BeginObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();
    void Null();
    // A value that is JSON text already, such as one that its owner keeps ready.
    void Raw(std::string_view json);

    template <typename T>
    void Write(const T& value);
    // The object that a type's field list describes, whether or not the type has WriteJson.
    template <typename T>
    void WriteFields(const T& value);
    template <typename T>
    void Member(std::string_view key, const T& value)
    {
        Key(key);
        Write(value);
    }

    std::string Text() const;

private:
    void Bool(bool flag);
    void Integer(std::int64_t number);
    void Integer(std::uint64_t number);
    // JSON has no words for them, so an infinity becomes the largest number and a not-a-number 0.
    void Real(float number);
    void Real(double number);
    void String(std::string_view text);

    struct Output;
    std::unique_ptr<Output> m_Output;
};

// One value of a parsed text. It keeps the text's tree alive and is cheap to copy.
class JsonValue {
public:
    static constexpr std::size_t kLongestText = 64 * 1024 * 1024;
    static constexpr int kDeepestNesting = 64;

    // The null value.
    JsonValue();
    static JsonValue Parse(std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // These three, like all reading, throw JsonError when the value is of another type.
    std::optional<JsonValue> Find(std::string_view key) const;
    std::vector<std::pair<std::string, JsonValue>> Members() const;
    std::vector<JsonValue> Elements() const;

    // A string's content, or any other value's JSON text.
    std::string AsText() const;

    template <typename T>
    T As() const
    {
        T value{};
        ReadInto(value);
        return value;
    }
    // Overwrites what the value mentions. A failure may leave the target half read, so hand it a temporary.
    template <typename T>
    void ReadInto(T& target) const;
    // Reads by a type's field list, whether or not the type has ReadJson.
    template <typename T>
    void ReadFields(T& target) const;

    void WriteJson(JsonWriter& writer) const;
    void ReadJson(const JsonValue& json) { *this = json; }

private:
    explicit JsonValue(std::shared_ptr<const void> node);

    bool Bool() const;
    std::int64_t Signed(std::int64_t min, std::int64_t max) const;
    std::uint64_t Unsigned(std::uint64_t max) const;
    float Float() const;
    double Double() const;
    std::string String() const;
    std::vector<JsonValue> Elements(std::size_t count) const;
    void RequireObject() const;
    [[noreturn]] static void RethrowUnder(std::string_view key, const JsonError& error);

    std::shared_ptr<const void> m_Node;
};

template <typename T>
std::string ToJson(const T& value)
{
    JsonWriter writer;
    writer.Write(value);
    return writer.Text();
}

template <typename T>
T FromJson(std::string_view text)
{
    return JsonValue::Parse(text).As<T>();
}

template <typename T>
void JsonWriter::Write(const T& value)
{
    if constexpr (requires { value.WriteJson(*this); }) {
        value.WriteJson(*this);
    } else if constexpr (std::same_as<T, bool>) {
        Bool(value);
    } else if constexpr (std::signed_integral<T> || std::is_enum_v<T>) {
        Integer(static_cast<std::int64_t>(value));
    } else if constexpr (std::unsigned_integral<T>) {
        Integer(static_cast<std::uint64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        Real(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        String(value);
    } else if constexpr (JsonShape::Nullable<T>) {
        value ? Write(*value) : Null();
    } else if constexpr (JsonShape::Map<T>) {
        BeginObject();
        for (const auto& [key, member] : value)
            Member(key, member);
        EndObject();
    } else if constexpr (JsonShape::Sequence<T> || JsonShape::FixedArray<T>) {
        BeginArray();
        for (const auto& element : value)
            Write(element);
        EndArray();
    } else {
        WriteFields(value);
    }
}

template <typename T>
void JsonWriter::WriteFields(const T& value)
{
    // One list serves reading too, so it cannot be const.
    T& object = const_cast<T&>(value);
    if constexpr (requires { object.OnBeforeSerialize(); })
        object.OnBeforeSerialize();
    auto field = [this](std::string_view key, const auto& member) { this->Member(key, member); };
    BeginObject();
    object.Fields(field);
    EndObject();
}

template <typename T>
void JsonValue::ReadInto(T& target) const
{
    if constexpr (requires { target.ReadJson(*this); }) {
        target.ReadJson(*this);
    } else if constexpr (std::same_as<T, bool>) {
        target = Bool();
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(As<std::underlying_type_t<T>>());
    } else if constexpr (std::signed_integral<T>) {
        target = static_cast<T>(Signed(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::unsigned_integral<T>) {
        target = static_cast<T>(Unsigned(std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, float>) {
        target = Float();
    } else if constexpr (std::same_as<T, double>) {
        target = Double();
    } else if constexpr (std::same_as<T, std::string>) {
        target = String();
    } else if constexpr (JsonShape::Nullable<T>) {
        target.reset();
        if (IsNull())
            return;
        auto value = std::make_unique<std::remove_cvref_t<decltype(*target)>>();
        ReadInto(*value);
        if constexpr (requires { typename T::element_type; })
            target = std::move(value);
        else
            target = std::move(*value);
    } else if constexpr (JsonShape::Map<T>) {
        target.clear();
        for (const auto& [key, member] : Members())
            member.ReadInto(target[key]);
    } else if constexpr (JsonShape::Sequence<T>) {
        target.clear();
        for (const JsonValue& element : Elements())
            target.push_back(element.As<typename T::value_type>());
    } else if constexpr (JsonShape::FixedArray<T>) {
        auto next = target.begin();
        for (const JsonValue& element : Elements(target.size()))
            element.ReadInto(*next++);
    } else {
        ReadFields(target);
    }
}

template <typename T>
void JsonValue::ReadFields(T& target) const
{
    RequireObject();
    auto field = [this](std::string_view key, auto& member) {
        try {
            if (const std::optional<JsonValue> value = Find(key))
                value->ReadInto(member);
        } catch (const JsonError& error) {
            RethrowUnder(key, error);
        }
    };
    target.Fields(field);
    if constexpr (requires { target.OnAfterDeserialize(); })
        target.OnAfterDeserialize();
}

} // namespace Keel
