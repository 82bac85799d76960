// A particle effect that plays once and then goes back to its pool.
// The board bursts one over a foundation for every card, and the magic wand hangs three on the card it moves.
#pragma once

#include "device/Namespace.h"
#include "engine/scene/Component.h"

#include <string>

namespace Zelmorant::Trevanel {

class FXSpawnable : public Component {
public:
    // Takes the effect of that name in the bundle "game" from its pool.
    static FXSpawnable& Spawn(const std::string& asset, Vec2 position);

    // Playing it again starts it over.
    void Play(float delay);
    // Ends it at once.
    void Despawn();

private:
    Routine DoPlay(float delay);

    RoutineHandle m_DespawnHandler;
};

} // namespace Zelmorant::Trevanel
