// Copies a texture turned or mirrored straight into the pixels of a software renderer's target, in one pass and
// without the temporary surfaces that the renderer makes for each such copy. The bytes are the very ones the renderer
// would write, so it follows the renderer's arithmetic step by step: scale, turn, then tint and blend.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Keel {

struct TurnedCopy {
    // With the renderer's tint, blend and scale mode, as for SDL_RenderCopyEx about the centre of `Area`.
    SDL_Texture* Picture = nullptr;
    SDL_Rect Area{};
    SDL_Rect Clip{};
    double Degrees = 0;
    bool Mirrored = false;
};

// Whether the renderer would draw this copy turned or mirrored, rather than as a plain one.
bool IsTurned(double degrees, bool mirrored);

// Draws the copy into `target`, the surface that the software renderer `renderer` draws into, after what the renderer
// has queued. Returns false, having drawn nothing, for a copy it does not know; the renderer must draw that one.
// `scratch` is kept from call to call so that scaling needs no allocation.
bool DrawTurned(SDL_Renderer* renderer, SDL_Surface* target, const TurnedCopy& copy, std::vector<uint32_t>& scratch);

} // namespace Keel
