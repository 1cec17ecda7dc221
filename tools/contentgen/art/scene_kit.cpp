/*
 * Paints pieces of a picture straight onto the caller's cairo context, through free functions that
 * keep no state of their own between calls. Most of them build a path, set a source and fill it,
 * so later calls cover earlier ones and the order of calls is the depth order. Functions that take
 * an Rng advance it, so changing how many values one of them draws shifts whatever is drawn from
 * the same generator afterwards. Source colours set here can stay on the context after a return,
 * and Bat sets none: it fills with the source that is current.
 */
#include "scene_kit.hpp"

#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "paint.hpp"

namespace contentgen::art::scene {

namespace {
constexpr double kPi = std::numbers::pi;
}

void Sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, w, h);
    GradientFill(cr, top, bottom, 0, h);
}

void Stars(cairo_t* cr, Rng& rng, double w, double maxY, int count, Rgb c) {
    for (int i = 0; i < count; ++i) {
        // Declarators in one statement are evaluated left to right, so x, y and r take their draws
        // in that order. As arguments of a single call their order would be unspecified.
        const double x = rng.Range(0, w), y = rng.Range(0, maxY), r = rng.Range(1.2, 3.4);
        const double a = rng.Range(0.4, 1.0);
        // Only the top 0.4 of the 2.2 wide radius range becomes a four-pointed star; r = 3.2
        // passes 8.32 and 2.24 as its two radii.
        if (r > 3.0) {
            Star(cr, x, y, r * 2.6, r * 0.7, 4, 0);
            SetColor(cr, c, a);
            cairo_fill(cr);
        } else {
            Circle(cr, x, y, r);
            SetColor(cr, c, a);
            cairo_fill(cr);
        }
    }
}

void Moon(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // The glow comes first so that the solid disc covers its middle.
    SoftGlow(cr, cx, cy, r * 2.6, c, 0.35);
    Circle(cr, cx, cy, r);
    SetColor(cr, c);
    cairo_fill(cr);
    // Each row holds x offset, y offset and radius as fractions of r, so the craters scale with
    // the disc. The last one reaches farthest, about 0.53 + 0.1 = 0.63 of r from the centre, so no
    // clip is needed; keep that sum below 1 for new rows.
    const double craters[][3] = {
        {-0.3, -0.2, 0.18}, {0.25, 0.15, 0.24}, {-0.1, 0.4, 0.12}, {0.35, -0.4, 0.1}};
    for (const auto& k : craters) {
        Circle(cr, cx + k[0] * r, cy + k[1] * r, k[2] * r);
        SetColor(cr, Darken(c, 0.08));
        cairo_fill(cr);
    }
}

void Bokeh(cairo_t* cr, Rng& rng, double w, double h, int count, Rgb c, double alpha) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(14, 60);
        SoftGlow(cr, x, y, r, Lighten(c, rng.Range(0, 0.4)), alpha * rng.Range(0.4, 1.0));
    }
}

void Skyline(cairo_t* cr, Rng& rng, double w, double baseY, double minH, double maxH, Rgb body,
             Rgb window, double lit) {
    // Starting up to 60 pixels left of the picture lets the edge cut through the first building.
    double x = -rng.Range(0, 60);
    while (x < w) {
        const double bw = rng.Range(70, 170), bh = rng.Range(minH, maxH);
        const double top = baseY - bh;
        // 1 gives a gable, 2 a box with wider corners, 3 a box with a mast and lamp, and 0 a plain
        // box.
        const int roof = rng.Int(0, 3);
        // Drops any path still on the context, which the fill below would otherwise paint too.
        cairo_new_path(cr);
        if (roof == 1) {
            // The gable rises a quarter of the width above top, so a building can exceed maxH: bw
            // = 160 adds 40 pixels.
            Polygon(cr, {{x, baseY},
                         {x, top},
                         {x + bw / 2, top - bw * 0.25},
                         {x + bw, top},
                         {x + bw, baseY}});
        } else {
            // The extra 20 pixels push the rounded bottom corners below baseY, so the walls meet
            // the base line straight.
            RoundedRect(cr, x, top, bw, bh + 20, roof == 2 ? 18 : 4);
        }
        SetColor(cr, body);
        cairo_fill(cr);
        if (roof == 3) {
            cairo_rectangle(cr, x + bw * 0.45, top - 40, 5, 40);
            SetColor(cr, body);
            cairo_fill(cr);
            Circle(cr, x + bw * 0.45 + 2.5, top - 42, 5);
            SetColor(cr, Hex(0xff5f7a));
            cairo_fill(cr);
        }
        // Windows are 14 by 18, so these limits leave more than 6 pixels above baseY and more than
        // 10 before the right wall. A building 100 wide gets columns at x + 14, 42 and 70.
        for (double wy = top + 22; wy < baseY - 24; wy += 34) {
            for (double wx = x + 14; wx < x + bw - 24; wx += 28) {
                // A dark window uses one draw and a lit one two, so changing lit also changes the
                // buildings that follow.
                if (rng.Uniform() > lit) continue;
                RoundedRect(cr, wx, wy, 14, 18, 3);
                SetColor(cr, window, rng.Range(0.55, 1.0));
                cairo_fill(cr);
            }
        }
        // Neighbours overlap by up to 10 pixels or leave a gap of up to 16. The step is at least
        // 70 - 10 = 60, so the loop ends.
        x += bw + rng.Range(-10, 16);
    }
}

void Beams(cairo_t* cr, double x, double y, double length, double fromDeg, double toDeg, int count,
           Rgb c, double alpha) {
    for (int i = 0; i < count; ++i) {
        // A single beam goes to the middle of the fan, which also avoids 0 / 0. With three beams
        // from 200 to 340 degrees, t is 0, 0.5 and 1, giving 200, 270 and 340; 270 points straight
        // up because y grows downwards.
        const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
        const double a = (fromDeg + (toDeg - fromDeg) * t) * kPi / 180.0;
        // Half the beam's angle in radians, so each beam is 0.1 radians or about 5.7 degrees wide.
        const double spread = 0.05;
        // Centred on the beam's origin with the beam's length as radius, so the colour fades along
        // the beam and is fully transparent at its two far corners.
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, length);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a - spread) * length, y + std::sin(a - spread) * length);
        cairo_line_to(cr, x + std::cos(a + spread) * length, y + std::sin(a + spread) * length);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this releases only the one from
        // creation. Without it each beam would leak a pattern.
        cairo_pattern_destroy(p);
    }
}

void Spotlight(cairo_t* cr, double topX, double topY, double bottomX, double bottomY, double width,
               Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(topX, topY, bottomX, bottomY);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, alpha * 0.15);
    cairo_set_source(cr, p);
    // The cone is a trapezoid, 24 pixels wide at the lamp and width pixels wide at the floor.
    cairo_move_to(cr, topX - 12, topY);
    cairo_line_to(cr, topX + 12, topY);
    cairo_line_to(cr, bottomX + width / 2, bottomY);
    cairo_line_to(cr, bottomX - width / 2, bottomY);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    // Moving the origin before scaling squashes the glow around its own centre. With width 200 the
    // radius of 120 becomes a pool 120 by 26.4 pixels in half-axes.
    cairo_translate(cr, bottomX, bottomY);
    cairo_scale(cr, 1, 0.22);
    SoftGlow(cr, 0, 0, width * 0.6, c, alpha * 1.4);
    cairo_restore(cr);
}

void StageFloor(cairo_t* cr, double w, double h, double topY, Floor kind, Rgb top, Rgb bottom,
                Rgb line, Rgb accent) {
    cairo_rectangle(cr, 0, topY, w, h - topY);
    GradientFill(cr, top, bottom, topY, h);
    const double cx = w / 2;
    SavedState s(cr);
    // This clip holds for the rest of the function and keeps the floor pattern and the light pool
    // from spilling above topY.
    cairo_rectangle(cr, 0, topY, w, h - topY);
    cairo_clip(cr);
    switch (kind) {
        case Floor::Planks:
            for (int i = -14; i <= 14; ++i) {
                cairo_move_to(cr, cx + i * 70, topY);
                cairo_line_to(cr, cx + i * 190, h);
            }
            Stroke(cr, line, 3, 0.5);
            // The step grows before it is added, so cross lines fall at topY + 40, 90, 152.5 and
            // so on, each gap 25% deeper.
            for (double y = topY + 40, step = 40; y < h; step *= 1.25, y += step) {
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, w, y);
            }
            Stroke(cr, line, 2, 0.3);
            break;
        case Floor::Tiles: {
            // Perspective tiles, every other one lit.
            const int cols = 12;
            double y0 = topY;
            for (int row = 0; y0 < h; ++row) {
                // Rows deepen towards the viewer: 36, 52, 68 pixels, with edges at topY + 0, 36,
                // 88 and 156.
                const double rowH = 36 + row * 16;
                const double y1 = y0 + rowH;
                for (int c = -cols; c < cols; ++c) {
                    // Gives the x of column line k at height y: lines are 80 pixels apart at topY
                    // and 170 apart 100 pixels lower. Neighbouring tiles use the same formula for
                    // shared corners, so they meet exactly.
                    auto at = [&](double y, double k) {
                        const double spread = 80 + (y - topY) * 0.9;
                        return cx + k * spread;
                    };
                    cairo_move_to(cr, at(y0, c), y0);
                    cairo_line_to(cr, at(y0, c + 1), y0);
                    cairo_line_to(cr, at(y1, c + 1), y1);
                    cairo_line_to(cr, at(y1, c), y1);
                    cairo_close_path(cr);
                    // Adding 2 brings the remainder to 0 or 1 for negative columns as well: c +
                    // row = -3 gives -1, then 1, an unlit tile.
                    const bool lit = ((c + row) % 2 + 2) % 2 == 0;
                    // The 30 keeps the remainder non-negative for the lowest column, -12. Columns
                    // -12, -10 and -8 mix in 0, 0.3 and 0.15 of white.
                    const Rgb tile = lit ? Mix(accent, palette::White, 0.15 * ((c + 30) % 3)) : top;
                    SetColor(cr, tile, lit ? 0.55 : 0.25);
                    // Keeps the path so that the outline below can reuse it.
                    cairo_fill_preserve(cr);
                    Stroke(cr, line, 2, 0.5);
                }
                y0 = y1;
            }
            break;
        }
        case Floor::Grid:
            for (int i = -24; i <= 24; ++i) {
                cairo_move_to(cr, cx + i * 50, topY);
                cairo_line_to(cr, cx + i * 260, h);
            }
            // Lines at topY + 10, 25.6, 45.9 and onwards; they join the fan above in one path and
            // share its stroke.
            for (double y = topY + 10, step = 12; y < h; step *= 1.3, y += step) {
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, w, y);
            }
            Stroke(cr, accent, 3, 0.8);
            break;
        case Floor::Sand:
            for (int i = 0; i < 7; ++i) {
                // The square term widens the gaps towards the front: offsets are 30, 59, 106 and
                // so on up to 474. Adding i inside the sine shifts each ripple so that they do not
                // run parallel.
                const double y = topY + 30 + i * i * 9 + i * 20;
                cairo_move_to(cr, 0, y);
                for (double x = 0; x <= w; x += 60)
                    cairo_line_to(cr, x, y + std::sin(x / 130.0 + i) * 6);
            }
            Stroke(cr, line, 3, 0.25);
            break;
        case Floor::Carpet:
            cairo_move_to(cr, cx - 260, topY);
            cairo_line_to(cr, cx + 260, topY);
            cairo_line_to(cr, cx + 620, h);
            cairo_line_to(cr, cx - 620, h);
            cairo_close_path(cr);
            SetColor(cr, accent, 0.55);
            cairo_fill(cr);
            break;
    }
    // A soft pool of light where the performers stand.
    cairo_save(cr);
    cairo_translate(cr, cx, topY + (h - topY) * 0.45);
    cairo_scale(cr, 1, 0.2);
    SoftGlow(cr, 0, 0, w * 0.42, Lighten(accent, 0.5), 0.35);
    cairo_restore(cr);
    // The stage's front lip.
    cairo_rectangle(cr, 0, topY, w, 10);
    SetColor(cr, Lighten(top, 0.25));
    cairo_fill(cr);
}

void FrontLights(cairo_t* cr, double w, double y, Rgb c) {
    // Starting half a spacing in centres the row when w is a multiple of 80: w = 400 puts lamps at
    // 40, 120, 200, 280 and 360.
    for (double x = 40; x < w; x += 80) {
        SoftGlow(cr, x, y, 26, c, 0.7);
        Circle(cr, x, y, 7);
        SetColor(cr, Lighten(c, 0.6));
        cairo_fill(cr);
    }
}

void MirrorBall(cairo_t* cr, double cx, double cy, double r, Rgb tint) {
    // The cord hangs from the picture's top edge. It and the glow must be painted before the clip
    // below, which would cut them to the ball.
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, cy - r);
    Stroke(cr, Hex(0xb8b3cc), 4);
    SoftGlow(cr, cx, cy, r * 2.2, Lighten(tint, 0.5), 0.45);
    SavedState s(cr);
    Circle(cr, cx, cy, r);
    cairo_clip(cr);
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.45, 0.6);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Facets: a grid of small tiles, some catching coloured light.
    const double step = r / 5.5;
    int k = 0;
    for (double y = cy - r; y < cy + r; y += step) {
        // k runs on across rows instead of restarting, so the shades and tinted tiles do not line
        // up in columns.
        for (double x = cx - r; x < cx + r; x += step, ++k) {
            // Cycles through 0, 0.4, 0.8, 0.2 and 0.6, a scattered look that needs no random
            // draws.
            const double shade = ((k * 7) % 5) / 5.0;
            cairo_rectangle(cr, x + 1.5, y + 1.5, step - 3, step - 3);
            SetColor(cr,
                     k % 9 == 0 ? Lighten(tint, 0.4) : Mix(Hex(0x8a86a8), palette::White, shade),
                     0.55);
            cairo_fill(cr);
        }
    }
    Circle(cr, cx - r * 0.4, cy - r * 0.4, r * 0.18);
    SetColor(cr, palette::White, 0.9);
    cairo_fill(cr);
}

void PalmTree(cairo_t* cr, double x, double baseY, double height, double lean, Rgb trunk,
              Rgb leaves) {
    const double topX = x + lean, topY = baseY - height;
    // The outline climbs the left side and returns down the right, tapering from 32 pixels at the
    // base to 12 at the crown.
    cairo_move_to(cr, x - 16, baseY);
    cairo_curve_to(cr, x - 10, baseY - height * 0.5, topX - 12, topY + height * 0.2, topX - 6,
                   topY);
    cairo_line_to(cr, topX + 6, topY);
    cairo_curve_to(cr, topX + 10, topY + height * 0.2, x + 14, baseY - height * 0.5, x + 16, baseY);
    cairo_close_path(cr);
    SetColor(cr, trunk);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        // Seven fronds from 189 to 351 degrees in steps of 27, with the fourth at 270, straight
        // up.
        const double a = kPi * (1.05 + i * 0.15);
        const double len = height * 0.45;
        // The added quarter of len makes the outer fronds droop. With height 400, len is 180: the
        // middle tip ends 63 pixels above the crown and the outermost tips about 28 below it.
        const double ex = topX + std::cos(a) * len,
                     ey = topY + std::sin(a) * len * 0.6 + len * 0.25;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, topX + std::cos(a) * len * 0.5, topY - len * 0.35, ex, ey - len * 0.2,
                       ex, ey);
        // The return curve runs under the outgoing one and ends 8 pixels below the start, which
        // gives the frond its thickness.
        cairo_curve_to(cr, ex - std::cos(a) * 10, ey - len * 0.1, topX + std::cos(a) * len * 0.4,
                       topY - len * 0.1, topX, topY + 8);
        cairo_close_path(cr);
        SetColor(cr, leaves);
        cairo_fill(cr);
    }
}

void Speaker(cairo_t* cr, double x, double y, double w, double h, Rgb body, Rgb cone) {
    RoundedRect(cr, x, y, w, h, 14);
    Toon t;
    t.outline = 6;
    t.highlight = 0.12;
    ToonFill(cr, body, t);
    const double r1 = w * 0.32, r2 = w * 0.2;
    // Each pair is a centre height and a radius. The two cones stay apart only while 0.41 * h
    // exceeds 0.52 * w, so h should be at least about 1.27 times w.
    for (auto [cy, r] : {std::pair{y + h * 0.66, r1}, std::pair{y + h * 0.25, r2}}) {
        Circle(cr, x + w / 2, cy, r);
        ToonFill(cr, Darken(body, 0.35), t);
        Circle(cr, x + w / 2, cy, r * 0.55);
        SetColor(cr, cone);
        cairo_fill(cr);
        Circle(cr, x + w / 2, cy, r * 0.2);
        SetColor(cr, Lighten(cone, 0.4));
        cairo_fill(cr);
    }
}

void Curtain(cairo_t* cr, double x0, double x1, double h, Rgb c, bool left) {
    const int folds = 6;
    const double fw = (x1 - x0) / folds;
    for (int i = 0; i < folds; ++i) {
        const double fx = x0 + i * fw;
        // Dark at both edges and light in the middle, so neighbouring folds meet in a dark crease.
        cairo_pattern_t* p = cairo_pattern_create_linear(fx, 0, fx + fw, 0);
        const Rgb d = Darken(c, 0.35), l = Lighten(c, 0.12);
        cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
        cairo_pattern_add_color_stop_rgb(p, 0.5, l.r, l.g, l.b);
        cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
        cairo_set_source(cr, p);
        // Gathered towards the outer edge at the bottom.
        const double pull = left ? (folds - i) * 6.0 : (i + 1) * 6.0;
        cairo_move_to(cr, fx, 0);
        cairo_line_to(cr, fx + fw, 0);
        cairo_line_to(cr, fx + fw + (left ? -pull : pull) * 0.4, h);
        cairo_line_to(cr, fx + (left ? -pull : pull) * 0.4, h);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void Garland(cairo_t* cr, Rng& rng, double w, double y, double sag, Rgb wire) {
    const Rgb bulbs[] = {Hex(0xff5f7a), Hex(0xffd166), Hex(0x5ee07a), Hex(0x4fb8ff), Hex(0xc77dff)};
    const double span = 320;
    // Starts half a span outside, so the picture's edge cuts the first loop at its lowest point.
    for (double x0 = -span / 2; x0 < w; x0 += span) {
        cairo_move_to(cr, x0, y);
        cairo_curve_to(cr, x0 + span * 0.3, y + sag, x0 + span * 0.7, y + sag, x0 + span, y);
        Stroke(cr, wire, 3);
        // Skips t = 0 and 1, where neighbouring loops join, leaving seven bulbs on each.
        for (int i = 1; i < 8; ++i) {
            const double t = i / 8.0;
            // With both control points at y + sag the wire's height is 3 * t * (1 - t) * sag,
            // which this product equals; sag = 100 gives 75 at the middle. The 8 hangs the bulb
            // below the wire. Taking x as linear in t stays within about 3 pixels of the curve.
            const double bx = x0 + span * t, by = y + sag * 4 * t * (1 - t) * 0.75 + 8;
            // The bounds are the first and last index of bulbs and must change with its length.
            const Rgb c = bulbs[rng.Int(0, 4)];
            SoftGlow(cr, bx, by, 26, c, 0.6);
            Ellipse(cr, bx, by, 6, 9);
            SetColor(cr, Lighten(c, 0.2));
            cairo_fill(cr);
        }
    }
}

void Firework(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    SoftGlow(cr, cx, cy, r * 1.1, c, 0.25);
    const int rays = 18;
    for (int i = 0; i < rays; ++i) {
        // Rays are 20 degrees apart and start at a quarter of r, leaving a gap around the core,
        // whose radius is 0.12 * r.
        const double a = i * 2 * kPi / rays;
        const double x0 = cx + std::cos(a) * r * 0.25, y0 = cy + std::sin(a) * r * 0.25;
        const double x1 = cx + std::cos(a) * r, y1 = cy + std::sin(a) * r;
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        Stroke(cr, Lighten(c, 0.3), 4, 0.9);
        Circle(cr, x1, y1, 5);
        SetColor(cr, palette::White, 0.95);
        cairo_fill(cr);
    }
    Circle(cr, cx, cy, r * 0.12);
    SetColor(cr, palette::White, 0.8);
    cairo_fill(cr);
}

void Bat(cairo_t* cr, double cx, double cy, double s) {
    // The whole figure is one closed path: left wing out along the top and back underneath, then
    // the right wing in reverse. The right side mirrors the left's offsets, so change both
    // together.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.5, cx - s * 0.8, cy - s * 0.5, cx - s,
                   cy - s * 0.1);
    cairo_curve_to(cr, cx - s * 0.75, cy, cx - s * 0.6, cy + s * 0.1, cx - s * 0.45, cy + s * 0.05);
    cairo_curve_to(cr, cx - s * 0.3, cy + s * 0.25, cx - s * 0.1, cy + s * 0.2, cx, cy + s * 0.3);
    cairo_curve_to(cr, cx + s * 0.1, cy + s * 0.2, cx + s * 0.3, cy + s * 0.25, cx + s * 0.45,
                   cy + s * 0.05);
    cairo_curve_to(cr, cx + s * 0.6, cy + s * 0.1, cx + s * 0.75, cy, cx + s, cy - s * 0.1);
    cairo_curve_to(cr, cx + s * 0.8, cy - s * 0.5, cx + s * 0.3, cy - s * 0.5, cx, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Pumpkin(cairo_t* cr, double cx, double cy, double r) {
    SoftGlow(cr, cx, cy, r * 2.4, Hex(0xffa23a), 0.5);
    Toon t;
    // The middle lobe comes last so that its outline lies over the two side lobes.
    for (double dx : {-0.45, 0.45, 0.0}) {
        Ellipse(cr, cx + dx * r, cy, r * 0.62, r * 0.8);
        ToonFill(cr, Hex(0xff8a1f), t);
    }
    // The stem reaches from 1.05 to 0.7 of r above the centre, so it overlaps the lobes' top edge
    // at 0.8.
    RoundedRect(cr, cx - r * 0.1, cy - r * 1.05, r * 0.2, r * 0.35, 4);
    ToonFill(cr, Hex(0x5b8c2a), t);
    const Rgb glow = Hex(0xffe66b);
    // Both eyes and the mouth collect in one path for the single fill below, which relies on
    // Polygon adding to the current path.
    Polygon(cr, {{cx - r * 0.45, cy - r * 0.1},
                 {cx - r * 0.2, cy - r * 0.1},
                 {cx - r * 0.32, cy - r * 0.38}});
    Polygon(cr, {{cx + r * 0.45, cy - r * 0.1},
                 {cx + r * 0.2, cy - r * 0.1},
                 {cx + r * 0.32, cy - r * 0.38}});
    Polygon(cr, {{cx - r * 0.5, cy + r * 0.2},
                 {cx + r * 0.5, cy + r * 0.2},
                 {cx + r * 0.25, cy + r * 0.5},
                 {cx, cy + r * 0.32},
                 {cx - r * 0.25, cy + r * 0.5}});
    SetColor(cr, glow);
    cairo_fill(cr);
}

void Snow(cairo_t* cr, Rng& rng, double w, double h, int count) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, w), y = rng.Range(0, h), r = rng.Range(2, 7);
        Circle(cr, x, y, r);
        SetColor(cr, palette::White, rng.Range(0.5, 0.95));
        cairo_fill(cr);
    }
}

}  // namespace contentgen::art::scene
