/*
 * Both accessors look their service up in the current engine on each call and cache nothing.
 */
#include "engine/Engine.h"
#include "game/core/IBoardHost.h"
#include "game/core/IScreens.h"

namespace Zelmorant::Trevanel {

IBoardHost& IBoardHost::Instance()
{
    return Engine::Current().Service<IBoardHost>();
}

IScreens& IScreens::Instance()
{
    return Engine::Current().Service<IScreens>();
}

} // namespace Zelmorant::Trevanel
