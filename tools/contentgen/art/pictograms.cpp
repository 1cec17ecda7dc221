/*
 * Draws one small icon for a track kind. The entry point at the end moves and scales the canvas so
 * that the icon can be drawn around the origin, then picks a drawing function by kind and variant.
 * Those functions share one signature, which lets the choice be a plain expression. Each paints
 * from back to front, so the order of its steps decides what covers what.
 */
#include "pictograms.hpp"

#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "paint.hpp"

namespace contentgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Pictograms are drawn on a 100-unit grid centred on the origin.
Toon Line(double k = 1) {
    Toon t;
    // `k` thins the outline for small details: Line(0.7) gives 4.2 units instead of 6.
    t.outline = 6 * k;
    t.shadeOffset = 0.1;
    t.highlight = 0.3;
    return t;
}

// The bead sits on the second point, so callers pass the striking end last.
void Stick(cairo_t* cr, double x0, double y0, double x1, double y1) {
    Capsule(cr, x0, y0, x1, y1, 4.5, 3.5);
    ToonFill(cr, Hex(0xf2c27b), Line(0.7));
    Circle(cr, x1, y1, 6);
    ToonFill(cr, Hex(0xffe0a8), Line(0.7));
}

void Snare(cairo_t* cr, Rgb main, Rgb accent) {
    // The sticks come before the drum, so that the head, painted last around (0, -6), covers their
    // tips.
    Stick(cr, -38, -44, 4, -4);
    Stick(cr, 40, -42, -2, -6);
    RoundedRect(cr, -40, -6, 80, 44, 10);
    ToonFill(cr, accent, Line());
    Ellipse(cr, 0, -6, 40, 12);
    ToonFill(cr, main, Line());
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 15, 2);
        cairo_line_to(cr, i * 15 + 8, 34);
    }
    Stroke(cr, palette::White, 3.5, 0.8);
}

void KickDrum(cairo_t* cr, Rgb main, Rgb accent) {
    // The radii 42, 30 and 16 leave an accent rim 12 wide around the skin and room around the
    // star.
    Circle(cr, 0, 0, 42);
    ToonFill(cr, accent, Line());
    Circle(cr, 0, 0, 30);
    ToonFill(cr, main, Line(0.8));
    Star(cr, 0, 0, 16, 7, 5);
    ToonFill(cr, accent, Line(0.6));
    RoundedRect(cr, -34, 34, 12, 14, 3);
    RoundedRect(cr, 22, 34, 12, 14, 3);
    SetColor(cr, palette::Ink);
    cairo_fill(cr);
}

// The stand is painted first so that the cymbals hide its top. `accent` has no use here but is
// needed for the shared signature.
void HiHat(cairo_t* cr, Rgb main, Rgb accent) {
    cairo_rectangle(cr, -3, -20, 6, 64);
    SetColor(cr, palette::Ink);
    cairo_fill(cr);
    for (double y : {-22.0, -8.0}) {
        Ellipse(cr, 0, y, 44, 9);
        ToonFill(cr, palette::Gold, Line(0.8));
    }
    Stick(cr, 40, -44, 6, -14);
    Polygon(cr, {{-20, 44}, {20, 44}, {0, 30}});
    ToonFill(cr, main, Line(0.7));
    (void)accent;
}

void Bolt(cairo_t* cr, Rgb main, Rgb accent) {
    Polygon(cr, {{10, -46}, {-28, 4}, {-4, 4}, {-14, 46}, {28, -8}, {4, -8}});
    ToonFill(cr, main, Line());
    // Both sparks form one path and are filled together.
    Star(cr, 30, 30, 12, 4, 4, 0);
    Star(cr, -32, -28, 9, 3, 4, 0);
    ToonFill(cr, accent, Line(0.5));
}

void Burst(cairo_t* cr, Rgb main, Rgb accent) {
    Star(cr, 0, 0, 46, 16, 8, -90);
    ToonFill(cr, accent, Line());
    Star(cr, 0, 0, 24, 10, 4, 0);
    ToonFill(cr, main, Line(0.7));
}

void Wave(cairo_t* cr, Rgb main, Rgb accent) {
    // A sound wave in a speaker cone.
    Polygon(cr, {{-40, -14}, {-24, -14}, {-4, -32}, {-4, 32}, {-24, 14}, {-40, 14}});
    ToonFill(cr, main, Line());
    for (int i = 0; i < 3; ++i) {
        // cairo_arc joins the arc to the current point with a line if there is one, so the path is
        // emptied first.
        cairo_new_path(cr);
        cairo_arc(cr, -4, 0, 16 + i * 13, -kPi / 3.2, kPi / 3.2);
        // The wide ink stroke lies under the narrow accent one, leaving a border of (11 - 5) / 2 =
        // 3 units on each side. With radii 16, 29 and 42, neighbouring waves keep a gap of 2.
        Stroke(cr, palette::Ink, 11);
        cairo_arc(cr, -4, 0, 16 + i * 13, -kPi / 3.2, kPi / 3.2);
        Stroke(cr, accent, 5);
    }
}

void Turntable(cairo_t* cr, Rgb main, Rgb accent) {
    Circle(cr, 0, 0, 44);
    ToonFill(cr, Hex(0x2e2a40), Line());
    for (double r : {34.0, 26.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        Stroke(cr, palette::White, 1.5, 0.25);
    }
    Circle(cr, 0, 0, 15);
    ToonFill(cr, accent, Line(0.6));
    Circle(cr, 0, 0, 3);
    SetColor(cr, palette::Ink);
    cairo_fill(cr);
    cairo_new_path(cr);
    // A short arc at the upper right, between the grooves at 26 and 34. It is the one place where
    // this icon shows the main colour.
    cairo_arc(cr, 0, 0, 30, -kPi * 0.35, -kPi * 0.1);
    Stroke(cr, main, 5);
}

void Guitar(cairo_t* cr, Rgb main, Rgb accent) {
    SavedState s(cr);
    // The guitar is laid out upright with its neck towards negative y; the turn of 45 degrees
    // points the neck to the upper right.
    cairo_rotate(cr, kPi / 4);
    RoundedRect(cr, -6, -56, 12, 50, 3);
    ToonFill(cr, Hex(0x8a4b2a), Line(0.7));
    RoundedRect(cr, -10, -62, 20, 14, 4);
    ToonFill(cr, Hex(0x6b3a20), Line(0.7));
    Circle(cr, 0, 22, 26);
    Circle(cr, 0, -4, 19);
    // Both circles get one outline: the stroke uses up the path, so a copy is filled over it. Half
    // of the 12-unit line stays visible, 6 units, as with Line(). The copy has to be freed by
    // hand.
    cairo_path_t* p = cairo_copy_path(cr);
    SetColor(cr, palette::Ink);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    SetColor(cr, main);
    cairo_fill(cr);
    cairo_path_destroy(p);
    Circle(cr, 0, 4, 8);
    SetColor(cr, palette::Ink);
    cairo_fill(cr);
    RoundedRect(cr, -9, 26, 18, 6, 2);
    SetColor(cr, accent);
    cairo_fill(cr);
}

void Keys(cairo_t* cr, Rgb main, Rgb accent) {
    RoundedRect(cr, -46, -30, 92, 60, 12);
    ToonFill(cr, main, Line());
    RoundedRect(cr, -36, -12, 72, 34, 4);
    SetColor(cr, palette::White);
    cairo_fill_preserve(cr);
    Stroke(cr, palette::Ink, 3.5);
    // Five dividers, 12 units apart, make six white keys of the 72-unit keyboard.
    for (int i = 1; i < 6; ++i) {
        cairo_move_to(cr, -36 + i * 12, -12);
        cairo_line_to(cr, -36 + i * 12, 22);
    }
    Stroke(cr, palette::Ink, 2);
    // Divider 3 gets no black key, which gives two groups of two. Each key is 8 wide and centred
    // on its divider.
    for (int i : {1, 2, 4, 5}) {
        cairo_rectangle(cr, -36 + i * 12 - 4, -12, 8, 20);
        SetColor(cr, palette::Ink);
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        Circle(cr, -30 + i * 11, -21, 3.5);
        SetColor(cr, accent);
        cairo_fill(cr);
    }
}

void Notes(cairo_t* cr, Rgb main, Rgb accent) {
    Polygon(cr, {{-18, -30}, {34, -42}, {34, -28}, {-18, -16}});
    // The stems start at the beam's upper edge and share its path, so all three are filled as one
    // shape. The note heads follow and cover the lower ends of the stems.
    cairo_rectangle(cr, -18, -30, 9, 60);
    cairo_rectangle(cr, 25, -42, 9, 60);
    ToonFill(cr, main, Line(0.8));
    Ellipse(cr, -26, 32, 15, 11);
    Ellipse(cr, 18, 20, 15, 11);
    ToonFill(cr, accent, Line(0.8));
}

void Microphone(cairo_t* cr, Rgb main, Rgb accent) {
    SavedState s(cr);
    cairo_rotate(cr, -kPi / 7);
    Capsule(cr, 0, 2, 0, 46, 11, 7);
    ToonFill(cr, Hex(0x3b3550), Line());
    RoundedRect(cr, -15, -4, 30, 12, 5);
    ToonFill(cr, accent, Line(0.7));
    Circle(cr, 0, -24, 24);
    ToonFill(cr, main, Line());
    {
        SavedState clip(cr);
        // The grille lines overshoot the head and are clipped to radius 20, 4 units inside its
        // edge. The inner scope ends the clip with the grille.
        Circle(cr, 0, -24, 20);
        cairo_clip(cr);
        for (int i = -4; i <= 4; ++i) {
            cairo_move_to(cr, i * 8 - 24, -48);
            cairo_line_to(cr, i * 8 + 24, 0);
            cairo_move_to(cr, i * 8 + 24, -48);
            cairo_line_to(cr, i * 8 - 24, 0);
        }
        Stroke(cr, Darken(main, 0.3), 1.8, 0.8);
    }
}

void Lips(cairo_t* cr, Rgb main, Rgb accent) {
    // A singing mouth with a note.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, 0);
    // The two upper curves mirror each other and meet in the dip at (0, -12); the third closes the
    // lower lip from right to left.
    cairo_curve_to(cr, -24, -26, -8, -18, 0, -12);
    cairo_curve_to(cr, 8, -18, 24, -26, 40, 0);
    cairo_curve_to(cr, 24, 30, -24, 30, -40, 0);
    cairo_close_path(cr);
    ToonFill(cr, accent, Line());
    Ellipse(cr, 0, 2, 22, 9);
    SetColor(cr, Hex(0x7a2946));
    cairo_fill(cr);
    Ellipse(cr, 30, -36, 8, 6);
    cairo_rectangle(cr, 34, -60, 5, 24);
    ToonFill(cr, main, Line(0.6));
}

void Bubble(cairo_t* cr, Rgb main, Rgb accent) {
    RoundedRect(cr, -44, -38, 88, 62, 26);
    // The tail's upper points lie inside the box, whose lower edge is at 24. Stroking both shapes
    // first and filling them afterwards hides the seam between them.
    Polygon(cr, {{-22, 18}, {-30, 44}, {0, 22}});
    cairo_path_t* p = cairo_copy_path(cr);
    SetColor(cr, palette::Ink);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    SetColor(cr, main);
    cairo_fill(cr);
    cairo_path_destroy(p);
    Heart(cr, 0, -8, 20);
    ToonFill(cr, accent, Line(0.6));
}

}  // namespace

void KindPictogram(cairo_t* cr, TrackKind kind, int variant, double cx, double cy, double size,
                   Rgb main, Rgb accent) {
    SavedState s(cr);
    cairo_translate(cr, cx, cy);
    // Scaling follows the translation, so cx and cy stay in the caller's units. With size 50 at
    // (200, 100), the grid point (0, -44) lands on (200, 78).
    cairo_scale(cr, size / 100.0, size / 100.0);
    // The remainder of a negative number is negative in C++, so 4 is added before the second one:
    // -1 becomes 3, and 6 becomes 2.
    const int v = ((variant % 4) + 4) % 4;
    // Effects have four drawings. The other kinds have three, and their variant 3 shows the
    // drawing of variant 0 again.
    switch (kind) {
        case TrackKind::Beat:
            (v == 0 ? Snare : v == 1 ? KickDrum : v == 2 ? HiHat : Snare)(cr, main, accent);
            break;
        case TrackKind::Effect:
            (v == 0 ? Bolt : v == 1 ? Burst : v == 2 ? Wave : Turntable)(cr, main, accent);
            break;
        case TrackKind::Melody:
            (v == 0 ? Guitar : v == 1 ? Keys : v == 2 ? Notes : Guitar)(cr, main, accent);
            break;
        case TrackKind::Voice:
            (v == 0 ? Microphone : v == 1 ? Lips : v == 2 ? Bubble : Microphone)(cr, main, accent);
            break;
    }
}

}  // namespace contentgen::art
