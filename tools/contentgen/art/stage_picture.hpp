#pragma once
// Stage pictures are full-HD and opaque; the performers stand on the floor in their lower third.
#include <cairo.h>

#include <string>

#include "art.hpp"
#include "rng.hpp"

namespace contentgen::art {

inline constexpr int kStageWidth = 1920, kStageHeight = 1080;

// An album's stage picture number `variant` (0-based), drawn into a w x h area.
void DrawStagePicture(cairo_t* cr, double w, double h, const AlbumStyle& style, int variant);

// One of the five special scenes ("Horror", "Disco", ...) with the given randomness; false for an
// unknown kind.
bool DrawSpecialScene(cairo_t* cr, double w, double h, const std::string& kind, Rng& rng);

}  // namespace contentgen::art
