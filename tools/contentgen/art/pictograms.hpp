#pragma once
// The track kinds as pictograms (a drum, a spark, a guitar, a microphone...), with a few variants
// per kind so that neighbouring tracks of one kind can be told apart.
#include <cairo.h>

#include "art.hpp"

namespace contentgen::art {

// Draws the pictogram centred at (cx, cy), fitting a square of `size`; `main` is the body colour,
// `accent` the detail colour.
void KindPictogram(cairo_t* cr, TrackKind kind, int variant, double cx, double cy, double size,
                   Rgb main, Rgb accent);

}  // namespace contentgen::art
