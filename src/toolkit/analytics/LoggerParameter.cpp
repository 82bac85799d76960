/*
 * Renders a parameter as "name:value"; one made from an id has no name until SetParamName, so 5
 * reads ":5".
 */
#include "toolkit/analytics/LoggerParameter.h"

#include "engine/base/Format.h"

namespace Kestrivo::Analytics {

std::string LoggerParameter::ToString() const
{
    return std::visit([this](const auto& value) { return Format("{0}:{1}", m_Named.Name, value); }, m_Named.Value);
}

} // namespace Kestrivo::Analytics
