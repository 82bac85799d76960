// Where a day's goals come from: two fixed sets for a player's first days, and after those a pick among the templates.
// The GoalsManager builds the templates once, so one run of the game keeps the parameters it drew.
#pragma once

#include "game/flow/goals/AGoal.h"

#include <map>
#include <memory>
#include <vector>

namespace Zelmorant::Trevanel::Goals {

using GoalList = std::vector<std::shared_ptr<AGoal>>;
using GoalsById = std::map<int, std::shared_ptr<AGoal>>;

// One goal for each identifier, with its count and parameters drawn from their ranges.
GoalsById BuildTemplateGoals();

GoalList FirstDayGoals();
GoalList SecondDayGoals();

// An easy, a normal and a hard goal, none with the id of a goal that they replace.
GoalList RandomGoals(const GoalsById& templates, const GoalList& previousGoals);

// A copy of one template of that difficulty. Throws when they are all among the previous goals.
std::shared_ptr<AGoal> GetRandomGoal(const GoalsById& templates, EGoalDifficulty difficulty,
                                     const GoalList& previousGoals);

} // namespace Zelmorant::Trevanel::Goals
