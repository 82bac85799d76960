/*
 * Changes the coin or wand balance, directly or by a store event, and gives the counter the
 * balance before and after so that it can count between them. The closing routines wait for that
 * count to end.
 */
#include "ui/widgets/Earnings.h"

#include "game/core/model/Scoring.h"
#include "game/flow/TrevanelStore.h"
#include "recordkeeper/Vurl.h"

#include <algorithm>
#include <cstdint>

namespace Zelmorant::Trevanel::UI {

int Balance(Resource resource)
{
    return resource == Resource::Coin ? Vurl::Coins() : Vurl::MagicWands();
}

void AddToBalance(Resource resource, int amount)
{
    if (resource == Resource::Coin)
        Vurl::AddCoins(amount);
    else
        Vurl::AddWands(amount);
    Vurl::Save();
}

void Earn(Resource resource, int amount, SceneObject& source)
{
    const int before = Balance(resource);
    AddToBalance(resource, amount);
    UIResourceRenderer::Instance().Add(resource, before, Balance(resource), source);
}

void EarnThroughStore(Resource resource, int amount, SceneObject& source, float seconds)
{
    // Read before the event goes out, as the counter needs the old balance to start from. With 100
    // coins and a prize of 50 booked by the event, it runs from 100 to 150.
    const int before = Balance(resource);
    if (resource == Resource::Coin)
        TNDispatcher::Instance().Dispatch(AddCoinsEvent{.Amount = amount});
    else
        TNDispatcher::Instance().Dispatch(AddMagicWandEvent{.Amount = amount});
    Vurl::Save();
    UIResourceRenderer::Instance().Add(resource, before, Balance(resource), source, seconds);
}

void CountWandsGained(int wands)
{
    const TrevanelStore& store = TrevanelStore::Instance();
    if (!store.IsGameManagerReady())
        return;
    GameState& game = *store.GameManager()->GameState();
    // Added in 64 bits, since two large ints could overflow before the clamp brings the sum into 0
    // to kLargestSavedCount.
    const std::int64_t gained = std::int64_t{game.MagicWandsGained()} + wands;
    game.SetMagicWandsGained(static_cast<int>(std::clamp<std::int64_t>(gained, 0, kLargestSavedCount)));
}

Routine WaitForCounters()
{
    co_await Until([] { return !UIResourceRenderer::Instance().IsAnimating(); });
}

Routine CloseAfterCounting(std::function<void()> close)
{
    co_await WaitForCounters();
    close();
}

} // namespace Zelmorant::Trevanel::UI
