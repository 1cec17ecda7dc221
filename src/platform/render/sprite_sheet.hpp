#pragma once
// Pictures packed side by side into shared pages, so that the pictures one screen shows together
// (a song's track icons) are one texture and go out in one batch.
//
// Each picture keeps a border of its own edge pixels around it: a filtered sample at its edge
// reads what it would read from a texture of its own (clamped to the edge), never a neighbour.
#include <vector>

#include "platform/math.hpp"
#include "platform/render/pixel_image.hpp"

namespace lt::platform {

struct SheetPlacement {
    int page = -1;  // -1: the picture is too big for a page and keeps a texture of its own
    Rect rect;      // the picture's pixels on its page, border excluded
};

struct SpriteSheet {
    std::vector<PixelImage> pages;
    std::vector<SheetPlacement> placements;  // one for each picture, in the order given
};

// Packs the pictures in rows, tallest first, onto pages no wider or taller than `maxSide`;
// a page is as small as the pictures on it allow.
SpriteSheet PackSpriteSheet(const std::vector<const PixelImage*>& pictures, int maxSide = 2048,
                            int border = 1);

}  // namespace lt::platform
