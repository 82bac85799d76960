// Paying the player coins or wands, and showing it: they fly from their source to the counter, which counts up.
// The rewards, the shop, the wheel and the goals all pay through here.
#pragma once

#include "ui/widgets/UIResourceRenderer.h"

namespace Zelmorant::Trevanel::UI {

int Balance(Resource resource);
// Shows nothing.
void AddToBalance(Resource resource, int amount);

void Earn(Resource resource, int amount, SceneObject& source);
// By an event to the store, which refreshes the screens when it is coins.
void EarnThroughStore(Resource resource, int amount, SceneObject& source, float seconds = kCountTime);

// Books wands that were bought or watched for to the game in hand, if there is one.
void CountWandsGained(int wands);

Routine WaitForCounters();

} // namespace Zelmorant::Trevanel::UI
