// The kinds of record: a flag, a number or a text in its plain form, and any type with a field list as JSON.
// AppRecord<T> picks the right one.
#pragma once

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "recordkeeper/records/BaseRecord.h"
#include "toolkit/essentials/BaseRemoteConfig.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace RecordKeeperVurl {

template <class T>
class BaseAppRecord : public BaseRecord {
public:
    BaseAppRecord(RecordInfo info, T defaultValue)
        : BaseRecord(std::move(info))
        , m_DefaultValue(defaultValue)
        , m_CurrentValue(std::move(defaultValue))
    {
    }

    const T& DefaultValue() const { return m_DefaultValue; }
    void SetDefault(T value) { m_DefaultValue = std::move(value); }
    T& CurrentValue() { return m_CurrentValue; }
    void SetCurrentValue(T value) { m_CurrentValue = std::move(value); }

    using BaseRecord::Initialize;
    void Initialize() override { m_CurrentValue = m_DefaultValue; }
    std::string GetValue() const override { return ToJson(m_CurrentValue); }

protected:
    T m_DefaultValue;
    T m_CurrentValue;
};

// A text of the wrong form is logged, and gives false or 0.
template <class T>
class TextAppRecord final : public BaseAppRecord<T> {
public:
    using BaseAppRecord<T>::BaseAppRecord;
    using BaseAppRecord<T>::Initialize;

    void Initialize(std::string_view initValue) override { this->m_CurrentValue = Read(initValue); }
    void Refresh(std::string_view newValue) override { Initialize(newValue); }
    void OverrideDefault(std::string_view initValue) override { this->m_DefaultValue = Read(initValue); }
    std::string GetSaveData() const override { return ToText(this->m_CurrentValue); }

private:
    T Read(std::string_view text) const
    {
        const std::optional<T> value = Parse(text);
        if (!value)
            Log::Error("Failed to load var " + this->RecordName());
        return value.value_or(T{});
    }

    static std::optional<T> Parse(std::string_view text)
    {
        if constexpr (std::same_as<T, bool>) {
            const bool isTrue = EqualsIgnoreCase(Trim(text), "True");
            return isTrue || EqualsIgnoreCase(Trim(text), "False") ? std::optional(isTrue) : std::nullopt;
        } else if constexpr (std::same_as<T, int>) {
            return ParseInt(text);
        } else if constexpr (std::same_as<T, std::int64_t>) {
            return ParseInt64(text);
        } else if constexpr (std::same_as<T, float>) {
            return ParseFloat(text);
        } else {
            return std::string(text);
        }
    }
};

using BoolAppRecord = TextAppRecord<bool>;
using IntAppRecord = TextAppRecord<int>;
using LongAppRecord = TextAppRecord<std::int64_t>;
using FloatAppRecord = TextAppRecord<float>;
using StringAppRecord = TextAppRecord<std::string>;

// Marks the records that the inspector offers its JSON view for.
class IJsonAppRecord {
public:
    virtual ~IJsonAppRecord() = default;
};

// A malformed text throws JsonError and leaves the record as it was. A value with a version is taken only when that
// is the default's.
template <class T>
class JsonAppRecord final : public BaseAppRecord<T>, public IJsonAppRecord {
public:
    using BaseAppRecord<T>::BaseAppRecord;
    using BaseAppRecord<T>::Initialize;

    void Initialize(std::string_view initValue) override
    {
        if (!TryTake(initValue))
            Initialize();
    }

    void Refresh(std::string_view newValue) override
    {
        if (!TryTake(newValue) && !kVersioned)
            Initialize();
    }

    void OverrideDefault(std::string_view initValue) override
    {
        const std::optional<T> value = Parse(initValue);
        if (!value)
            Log::Error(Format("Failed to load JSON for BetConfig. Var: {0} Value: {1}", this->RecordName(), initValue));
        this->m_DefaultValue = value.value_or(T{});
    }

    std::string GetSaveData() const override { return this->GetValue(); }

private:
    static constexpr bool kVersioned = std::derived_from<T, BaseRemoteConfig>;

    // An empty text and null hold no object, but are not malformed.
    static std::optional<T> Parse(std::string_view text)
    {
        return Trim(text).empty() ? std::nullopt : FromJson<std::optional<T>>(text);
    }

    bool TryTake(std::string_view text)
    {
        std::optional<T> value = Parse(text);
        if (!value)
            return false;
        if constexpr (kVersioned) {
            if (value->Version() != this->m_DefaultValue.Version())
                return false;
        }
        this->m_CurrentValue = std::move(*value);
        return true;
    }
};

template <class T>
using AppRecord =
    std::conditional_t<std::is_arithmetic_v<T> || std::same_as<T, std::string>, TextAppRecord<T>, JsonAppRecord<T>>;

} // namespace RecordKeeperVurl
