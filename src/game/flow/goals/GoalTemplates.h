// Where a day's goals come from: two fixed sets for a player's first days, and after those a pick among the templates.
// The GoalsManager builds the templates once, so one run of the game keeps the parameters it drew.
#pragma once

#include "game/flow/goals/AGoal.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Zelmorant::Trevanel::Goals {

using GoalList = std::vector<std::shared_ptr<AGoal>>;
using GoalsById = std::map<int, std::shared_ptr<AGoal>>;

// Picks a whole number from min to max, both included.
using ValueDraw = std::function<int(int min, int max)>;

// One goal for each identifier, with its count and parameters drawn from their ranges, at random or by the draw given.
// The values of each goal are drawn one after another, in the order of its fields.
GoalsById BuildTemplateGoals();
GoalsById BuildTemplateGoals(const ValueDraw& draw);

GoalList FirstDayGoals();
GoalList SecondDayGoals();

// An easy, a normal and a hard goal, none with the id of a goal that they replace.
GoalList RandomGoals(const GoalsById& templates, const GoalList& previousGoals);

// A copy of one template of that difficulty. Throws when they are all among the previous goals.
std::shared_ptr<AGoal> GetRandomGoal(const GoalsById& templates, EGoalDifficulty difficulty,
                                     const GoalList& previousGoals);

} // namespace Zelmorant::Trevanel::Goals
