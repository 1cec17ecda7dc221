#pragma once
// How SDL's software renderer clips a scaled copy: with the destination inside the target and
// a clip rectangle cutting it, SDL works out which share of the source lands inside the clip
// (in floating point, rounded to whole pixels) and stretches that share to the clipped
// destination. Worked out here the same way, a copy can be drawn through a second, unrelated
// rectangle (a frame redrawn in pieces) and still give the pixels SDL gives with the first alone.
#include <SDL.h>

namespace lt::platform {

// The share of `src` (of a `textureWidth` x `textureHeight` texture) and of `dst` that SDL blits
// for a scaled copy clipped to `clip` (already inside the target). False when SDL draws nothing.
bool ClipScaledCopy(const SDL_Rect& src, int textureWidth, int textureHeight, const SDL_Rect& dst,
                    const SDL_Rect& clip, SDL_Rect* finalSrc, SDL_Rect* finalDst);

}  // namespace lt::platform
