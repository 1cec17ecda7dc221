#pragma once
// Stage pictures are full-HD and opaque; the performers stand on the floor in their lower third.
#include <cairo.h>

#include "art.hpp"

namespace contentgen::art {

inline constexpr int kStageWidth = 1920, kStageHeight = 1080;

// An album's stage picture number `variant` (0-based), drawn into a w x h area.
void DrawStagePicture(cairo_t* cr, double w, double h, const AlbumStyle& style, int variant);

}  // namespace contentgen::art
