/*
 * Works out, in doubles, which part of a scaled copy is stretched when a clip rectangle cuts it. A
 * cut on one side of the copy moves the matching edge on the other by the same share, first for
 * the texture's bounds and then for the clip. Rounding to whole pixels waits until the end.
 */
#include "platform/sdl/sdl_scaled_copy.hpp"

namespace lt::platform {

bool ClipScaledCopy(const SDL_Rect& src, int textureWidth, int textureHeight, const SDL_Rect& dst,
                    const SDL_Rect& clip, SDL_Rect* finalSrc, SDL_Rect* finalDst) {
    // Divides by the source's size, so src must not be empty.
    const double scaleX = static_cast<double>(dst.w) / src.w,
                 scaleY = static_cast<double>(dst.h) / src.h;
    double dx0 = dst.x, dy0 = dst.y, dx1 = dx0 + dst.w, dy1 = dy0 + dst.h;
    double sx0 = src.x, sy0 = src.y, sx1 = sx0 + src.w, sy1 = sy0 + src.h;
    // The source kept inside the texture...
    if (sx0 < 0) {
        dx0 -= sx0 * scaleX;
        sx0 = 0;
    }
    if (sx1 > textureWidth) {
        dx1 -= (sx1 - textureWidth) * scaleX;
        sx1 = textureWidth;
    }
    if (sy0 < 0) {
        dy0 -= sy0 * scaleY;
        sy0 = 0;
    }
    if (sy1 > textureHeight) {
        dy1 -= (sy1 - textureHeight) * scaleY;
        sy1 = textureHeight;
    }
    // ...and the destination inside the clip, in the clip's coordinates.
    dx0 -= clip.x;
    dx1 -= clip.x;
    dy0 -= clip.y;
    dy1 -= clip.y;
    // Across, src 0..10, dst 0..20 and clip 5..15 give scale 2. The clip cuts 5 off either end, so
    // the source shrinks to 2.5..7.5, which rounds to x 3, width 5.
    if (dx0 < 0) {
        sx0 -= dx0 / scaleX;
        dx0 = 0;
    }
    if (dx1 > clip.w) {
        sx1 -= (dx1 - clip.w) / scaleX;
        dx1 = clip.w;
    }
    if (dy0 < 0) {
        sy0 -= dy0 / scaleY;
        dy0 = 0;
    }
    if (dy1 > clip.h) {
        sy1 -= (dy1 - clip.h) / scaleY;
        dy1 = clip.h;
    }
    dx0 += clip.x;
    dx1 += clip.x;
    dy0 += clip.y;
    dy1 += clip.y;
    SDL_Rect s{static_cast<int>(SDL_round(sx0)), static_cast<int>(SDL_round(sy0)),
               static_cast<int>(SDL_round(sx1 - sx0)), static_cast<int>(SDL_round(sy1 - sy0))};
    SDL_Rect d{static_cast<int>(SDL_round(dx0)), static_cast<int>(SDL_round(dy0)),
               static_cast<int>(SDL_round(dx1 - dx0)), static_cast<int>(SDL_round(dy1 - dy0))};
    const SDL_Rect texture{0, 0, textureWidth, textureHeight};
    SDL_IntersectRect(&texture, &s, finalSrc);
    SDL_IntersectRect(&clip, &d, finalDst);
    return finalDst->w > 0 && finalDst->h > 0 && finalSrc->w > 0 && finalSrc->h > 0;
}

}  // namespace lt::platform
