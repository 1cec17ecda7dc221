#pragma once
// Building blocks of the stage pictures: skies, skylines, beams, floors, props. Everything is
// drawn in picture pixels (y down); randomness comes from the caller's seeded Rng.
#include <cairo.h>

#include "art.hpp"
#include "rng.hpp"

namespace contentgen::art::scene {

void Sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);
void Stars(cairo_t* cr, Rng& rng, double w, double maxY, int count, Rgb c);
void Moon(cairo_t* cr, double cx, double cy, double r, Rgb c);
void Bokeh(cairo_t* cr, Rng& rng, double w, double h, int count, Rgb c, double alpha);
// Buildings along `baseY`, heights between minH and maxH, some windows lit.
void Skyline(cairo_t* cr, Rng& rng, double w, double baseY, double minH, double maxH, Rgb body,
             Rgb window, double lit);
// A fan of soft light beams from one point.
void Beams(cairo_t* cr, double x, double y, double length, double fromDeg, double toDeg, int count,
           Rgb c, double alpha);
void Spotlight(cairo_t* cr, double topX, double topY, double bottomX, double bottomY, double width,
               Rgb c, double alpha);

enum class Floor { Planks, Tiles, Grid, Sand, Carpet };
// The stage floor from `topY` to the bottom, with a lit front edge; performers stand on it.
void StageFloor(cairo_t* cr, double w, double h, double topY, Floor kind, Rgb top, Rgb bottom,
                Rgb line, Rgb accent);
void FrontLights(cairo_t* cr, double w, double y, Rgb c);

void MirrorBall(cairo_t* cr, double cx, double cy, double r, Rgb tint);
void PalmTree(cairo_t* cr, double x, double baseY, double height, double lean, Rgb trunk,
              Rgb leaves);
void Speaker(cairo_t* cr, double x, double y, double w, double h, Rgb body, Rgb cone);
void Curtain(cairo_t* cr, double x0, double x1, double h, Rgb c, bool left);
void Garland(cairo_t* cr, Rng& rng, double w, double y, double sag, Rgb wire);
void Firework(cairo_t* cr, double cx, double cy, double r, Rgb c);
void Snow(cairo_t* cr, Rng& rng, double w, double h, int count);
// A bat silhouette in the current source colour, wingspan 2 * s.
void Bat(cairo_t* cr, double cx, double cy, double s);
void Pumpkin(cairo_t* cr, double cx, double cy, double r);

}  // namespace contentgen::art::scene
