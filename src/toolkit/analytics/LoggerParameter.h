// One parameter of an analytics event: a text, a whole number or a real, under an id or under a name of its own.
//
//     {AnalyticsParam::ORIGIN, "Theme"}    {AnalyticsParam::VALUE, cost}    {"precision", 2}
#pragma once

#include "platform/EventParameter.h"
#include "toolkit/analytics/AnalyticsIds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrivo::Analytics {

enum class ParamValueType { STRING, LONG, DOUBLE };

class LoggerParameter {
public:
    LoggerParameter(AnalyticsParam param, EventParameter::Data value)
        : m_AnalyticsParam(param)
        , m_Named{{}, std::move(value)}
    {
    }
    LoggerParameter(std::string name, EventParameter::Data value)
        : m_Named{std::move(name), std::move(value)}
    {
    }

    AnalyticsParam Param() const { return m_AnalyticsParam; }
    const std::string& ParameterName() const { return m_Named.Name; }
    void SetParamName(std::string name) { m_Named.Name = std::move(name); }

    ParamValueType ValueType() const { return static_cast<ParamValueType>(m_Named.Value.index()); }
    // Each is empty or 0 unless the value is of its type.
    std::string ValueString() const { return ValueOrDefault<std::string>(); }
    std::int64_t ValueLong() const { return ValueOrDefault<std::int64_t>(); }
    double ValueDouble() const { return ValueOrDefault<double>(); }

    const EventParameter& AsEventParameter() const { return m_Named; }
    // "name:value".
    std::string ToString() const;

private:
    template <class T>
    T ValueOrDefault() const
    {
        const T* value = std::get_if<T>(&m_Named.Value);
        return value ? *value : T{};
    }

    AnalyticsParam m_AnalyticsParam = AnalyticsParam::None;
    EventParameter m_Named;
};

using LoggerParameters = std::vector<LoggerParameter>;

} // namespace Kestrivo::Analytics
