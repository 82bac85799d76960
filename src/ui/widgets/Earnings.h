// Paying the player coins or wands, and showing it: they fly from their source to the counter, which counts up.
// Every screen pays through here. The balance is saved at once, as is the record that says the prize was taken.
#pragma once

#include "ui/widgets/UIResourceRenderer.h"

#include <functional>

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
Routine CloseAfterCounting(std::function<void()> close);

} // namespace Zelmorant::Trevanel::UI
