#pragma once
// Path builders and the fills that give every drawing the same look: soft two-tone shading
// under a bold rounded outline, a glossy highlight, soft glows.
#include <cairo.h>

#include <utility>
#include <vector>

#include "art.hpp"
#include "palette.hpp"

namespace contentgen::art {

using Point = std::pair<double, double>;

// Paths: each appends a closed sub-path to the current path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotationDeg = -90);
// A limb: two circles of radius r0 at (x0, y0) and r1 at (x1, y1) joined by tangents.
void Capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double r0, double r1);
void Polygon(cairo_t* cr, const std::vector<Point>& points);
// A smooth closed curve through the points (Catmull-Rom turned into Beziers).
void SmoothClosed(cairo_t* cr, const std::vector<Point>& points, double tension = 1.0);
void Heart(cairo_t* cr, double cx, double cy, double size);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1);

struct Toon {
    double outline = 6;         // outline width; 0 draws none
    Rgb ink = palette::Ink;     // outline colour
    double shade = 0.22;        // how much darker the shaded rim is
    double shadeOffset = 0.14;  // rim width as a fraction of the shape's smaller side
    double highlight = 0.35;    // alpha of the glossy highlight (0: none)
    bool inkFromBase = false;   // outline in a deep shade of the base colour instead of `ink`
};

// Fills the current path with `base` in toon style (lit from the top left) and outlines it.
// Consumes the path.
void ToonFill(cairo_t* cr, Rgb base, const Toon& toon = {});
// Vertical gradient fill of the current path (preserves nothing).
void GradientFill(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha = 1);
// Strokes the current path (consumes it).
void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1);
// A round soft light: colour at the centre fading to transparent at radius r.
void SoftGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1);

}  // namespace contentgen::art
