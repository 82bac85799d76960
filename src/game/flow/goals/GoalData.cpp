/*
 * Formats a goal's identity, counts, collected flag and state for logs, without the parameters of
 * its kind.
 */
#include "game/flow/goals/GoalData.h"

#include "engine/base/Format.h"

namespace Zelmorant::Trevanel::Goals {

std::string GoalData::ToString() const
{
    return Format("Id: {0} Type: {1} CurrentCount: {2} RequiredCount: {3} Collected: {4} State: {5}", Id, Type,
                  CurrentCount, RequiredCount, Collected, State);
}

} // namespace Zelmorant::Trevanel::Goals
