// Enumerations that know their members' names. One list makes the type, the names and, where wanted, CRC-32 values.
//
//     KEEL_ENUM(AdState, None, Loading, Shown = 5);    at namespace scope; a value is a decimal number
//     KEEL_BYTE_ENUM(Kind, Small, Large);              the same, one byte wide
//     KEEL_NESTED_ENUM(State, Idle, Busy);             inside a class
//     KEEL_CRC_ENUM(Key, KEY_LIST);                    with #define KEY_LIST(X) X(PLAY) X(QUIT); adds None = 0
#pragma once

#include "engine/base/Encoding.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#define KEEL_ENUM(Type, ...)                                                                                           \
    enum class Type { __VA_ARGS__ };                                                                                   \
    KEEL_DESCRIBE_ENUM(Type, #__VA_ARGS__, false)

#define KEEL_BYTE_ENUM(Type, ...)                                                                                      \
    enum class Type : std::uint8_t { __VA_ARGS__ };                                                                    \
    KEEL_DESCRIBE_ENUM(Type, #__VA_ARGS__, false)

#define KEEL_NESTED_ENUM(Type, ...)                                                                                    \
    enum class Type { __VA_ARGS__ };                                                                                   \
    friend KEEL_DESCRIBE_ENUM(Type, #__VA_ARGS__, false)

#define KEEL_CRC_ENUM(Type, LIST)                                                                                      \
    enum class Type { None = 0, LIST(KEEL_CRC_MEMBER) };                                                               \
    KEEL_DESCRIBE_ENUM(Type, "None = 0" LIST(KEEL_CRC_MEMBER_NAME), true)

#define KEEL_CRC_MEMBER(name) name = ::Keel::Crc32(#name),
#define KEEL_CRC_MEMBER_NAME(name) "," #name
#define KEEL_DESCRIBE_ENUM(Type, members, hashed)                                                                      \
    constexpr ::Keel::EnumSource DescribeEnum [[maybe_unused]] (Type)                                                  \
    {                                                                                                                  \
        return {members, hashed};                                                                                      \
    }                                                                                                                  \
    static_assert(true)

namespace Keel {

// The member list as it was written.
struct EnumSource {
    std::string_view Members;
    bool Hashed = false;
};

template <typename E>
concept NamedEnum = requires(E value)
{
    DescribeEnum(value);
};

// The names and values of one enumeration, read from its list.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Value = 0;
    };

    explicit EnumTable(EnumSource source);

    template <NamedEnum E>
    static const EnumTable& Of()
    {
        static const EnumTable table(DescribeEnum(E{}));
        return table;
    }

    std::span<const Member> Members() const { return m_Members; }
    std::optional<std::string_view> NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> m_Members;
};

// False for a number that no member has, as a damaged file may hold.
template <NamedEnum E>
bool IsDefined(E value)
{
    return EnumTable::Of<E>().NameOf(static_cast<int>(value)).has_value();
}

// The member's name, or the number in decimal when no member has it.
template <NamedEnum E>
std::string EnumName(E value)
{
    const auto name = EnumTable::Of<E>().NameOf(static_cast<int>(value));
    return name ? std::string(*name) : std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in the order of the list.
template <NamedEnum E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

} // namespace Keel
