// What performers hold: drumsticks, microphones, sparkles, guitars and keytars.
#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "paint.hpp"
#include "performer_drawings.hpp"

namespace contentgen::art::drawing {

namespace {

constexpr double kOutline = 5;

// The common look of the props. Small or overlapping parts pass 0 to go without a highlight.
Toon Prop(double highlight = 0.3) {
    Toon t;
    t.outline = kOutline;
    t.shadeOffset = 0.12;
    t.highlight = highlight;
    return t;
}

// Fills every sub-path of the current path with `fill`, with one outline around the union.
void OutlinedUnion(cairo_t* cr, Rgb fill) {
    // Stroking clears the current path, so a copy is kept for the fill. The stroke must come
    // first: the fill then hides its inner half and the lines where sub-paths cross, leaving
    // kOutline of the doubled width visible.
    cairo_path_t* p = cairo_copy_path(cr);
    SetColor(cr, palette::Ink);
    cairo_set_line_width(cr, kOutline * 2);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_path_destroy(p);
}

// (hx, hy) is the grip and (dx, dy) the direction, which must have length one for the sizes to
// hold. The stick runs from 22 behind the grip to 92 ahead of it; for a grip at (0, 0) pointing
// along (0, 1) that is y from -22 to 92, with the tip's circle centred at 94.
void Drumstick(cairo_t* cr, double hx, double hy, double dx, double dy) {
    const Rgb wood = Hex(0xf2c27b);
    Capsule(cr, hx - dx * 22, hy - dy * 22, hx + dx * 92, hy + dy * 92, 6.5, 4.5);
    ToonFill(cr, wood, Prop(0.2));
    Circle(cr, hx + dx * 94, hy + dy * 94, 7);
    ToonFill(cr, Lighten(wood, 0.2), Prop(0));
}

void Microphone(cairo_t* cr, const PerformerLook& look, double hx, double hy, double dx,
                double dy) {
    Capsule(cr, hx - dx * 8, hy - dy * 8, hx + dx * 50, hy + dy * 50, 7, 10);
    ToonFill(cr, Hex(0x3b3550), Prop(0.25));
    // The head is centred 64 ahead of the grip with radius 20, so it starts at 44 and covers the
    // end of the handle at 50 and part of the collar. It has to be painted after both.
    const double bx = hx + dx * 64, by = hy + dy * 64;
    Capsule(cr, hx + dx * 40, hy + dy * 40, hx + dx * 46, hy + dy * 46, 12, 12);
    ToonFill(cr, look.accent, Prop(0));
    Circle(cr, bx, by, 20);
    ToonFill(cr, palette::Silver, Prop(0.45));
    SavedState s(cr);
    // The grille lines run past the head on purpose and are cut at radius 17, which keeps them 3
    // units inside its edge.
    Circle(cr, bx, by, 17);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, bx + i * 6 - 20, by - 20);
        cairo_line_to(cr, bx + i * 6 + 20, by + 20);
        cairo_move_to(cr, bx + i * 6 + 20, by - 20);
        cairo_line_to(cr, bx + i * 6 - 20, by + 20);
    }
    Stroke(cr, Darken(palette::Silver, 0.3), 1.6);
}

void Sparkle(cairo_t* cr, const PerformerLook& look, double cx, double cy) {
    // The glow goes first, as it would otherwise wash over the star.
    SoftGlow(cr, cx, cy, 34, Lighten(look.accent, 0.3), 0.9);
    Star(cr, cx, cy, 24, 7, 4, 0);
    Toon t = Prop(0);
    t.outline = 3.5;
    ToonFill(cr, Lighten(look.accent, 0.55), t);
    Circle(cr, cx, cy, 5);
    SetColor(cr, palette::White);
    cairo_fill(cr);
}

// Turns the vector in place. Both results are computed before either is stored, because y still
// needs the old x. Turning (0, 1) by -15 degrees gives about (0.26, 0.97).
void Rotate(double& x, double& y, double deg) {
    const double a = deg * std::numbers::pi / 180.0;
    const double nx = x * std::cos(a) - y * std::sin(a), ny = x * std::sin(a) + y * std::cos(a);
    x = nx;
    y = ny;
}

void Guitar(cairo_t* cr, const PerformerLook& look) {
    const Rgb wood = Hex(0xc9773e), neck = Hex(0x8a4b2a);
    SavedState s(cr);
    // From here on the guitar lies flat around its own origin, with the neck towards negative x.
    // Translating before rotating keeps the turn of 0.7 radians, about 40 degrees, centred on (18,
    // -124).
    cairo_translate(cr, 18, -124);
    cairo_rotate(cr, 0.7);
    // Neck first so that the body overlaps its end.
    RoundedRect(cr, -150, -7, 124, 14, 4);
    ToonFill(cr, neck, Prop(0));
    // The six frets fall at x from -57 to -142, inside the neck's span of -150 to -26.
    for (int i = 1; i <= 6; ++i) {
        cairo_move_to(cr, -40 - i * 17, -7);
        cairo_line_to(cr, -40 - i * 17, 7);
    }
    Stroke(cr, Hex(0xe8d9b0), 2);
    RoundedRect(cr, -178, -12, 34, 24, 7);
    ToonFill(cr, Darken(neck, 0.15), Prop(0));
    for (double px : {-170.0, -160.0, -150.0}) {
        Circle(cr, px + 4, -15, 3.5);
        Circle(cr, px + 4, 15, 3.5);
    }
    SetColor(cr, palette::Silver);
    cairo_fill(cr);
    // Body: two bouts joined.
    Circle(cr, 16, 0, 40);
    Circle(cr, -24, 0, 31);
    OutlinedUnion(cr, look.accent);
    {
        // The shade is the body's two circles moved by (10, 10), so a lighter rim stays at the
        // upper left. The clip cuts off what sticks out of the body, and filling both circles as
        // one path keeps the 0.6 opacity from doubling where they overlap.
        SavedState clip(cr);
        Circle(cr, 16, 0, 40);
        Circle(cr, -24, 0, 31);
        cairo_clip(cr);
        Circle(cr, 26, 10, 40);
        Circle(cr, -14, 10, 31);
        SetColor(cr, Darken(look.accent, 0.2), 0.6);
        cairo_fill(cr);
        Ellipse(cr, -22, -16, 16, 7);
        SetColor(cr, palette::White, 0.35);
        cairo_fill(cr);
    }
    Circle(cr, -12, 0, 12);
    ToonFill(cr, Hex(0x3b2417), Prop(0));
    RoundedRect(cr, 20, -13, 9, 26, 3);
    ToonFill(cr, Hex(0x3b2417), Prop(0));
    // The strings come last because they cross the sound hole and neck, from the bridge at x 25 to
    // the headstock at -160.
    cairo_move_to(cr, 25, -4);
    cairo_line_to(cr, -160, -4);
    cairo_move_to(cr, 25, 4);
    cairo_line_to(cr, -160, 4);
    Stroke(cr, palette::White, 1.5, 0.8);
    (void)wood;
}

void Keytar(cairo_t* cr, const PerformerLook& look) {
    SavedState s(cr);
    cairo_translate(cr, 4, -132);
    cairo_rotate(cr, -0.32);
    // Handle towards the left, body with keys to the right.
    RoundedRect(cr, -128, -11, 70, 22, 10);
    ToonFill(cr, Darken(look.accent, 0.25), Prop(0.2));
    RoundedRect(cr, -70, -28, 150, 56, 18);
    ToonFill(cr, look.accent, Prop(0.3));
    RoundedRect(cr, -52, -12, 116, 30, 5);
    SetColor(cr, palette::White);
    cairo_fill_preserve(cr);
    Stroke(cr, palette::Ink, 3);
    // Eight dividers split the 116-unit keyboard into nine white keys of about 12.9 each.
    for (int i = 1; i < 9; ++i) {
        cairo_move_to(cr, -52 + i * 12.9, -12);
        cairo_line_to(cr, -52 + i * 12.9, 18);
    }
    Stroke(cr, palette::InkSoft, 1.5);
    // Each black key is centred on a divider. Leaving out 3 and 7 gives the piano's groups of two
    // and three.
    for (int i : {1, 2, 4, 5, 6, 8}) {
        RoundedRect(cr, -52 + i * 12.9 - 4, -12, 8, 17, 2);
        SetColor(cr, palette::Ink);
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        Circle(cr, -48 + i * 13, -21, 4);
        SetColor(cr, i == 1 ? palette::Gold : Lighten(look.shirtTrim, 0.3));
        cairo_fill(cr);
    }
}

}  // namespace

void HandPropPiece(cairo_t* cr, const PerformerLook& look, Side side) {
    const HandProp prop = side == Side::Left ? look.propLeft : look.propRight;
    const ArmFrame a = Arm(side);
    // The grip lies 9 beyond the wrist along the forearm. It is fixed before the direction is
    // turned, so Rotate swings the prop around the hand without moving it.
    const double hx = a.wristX + a.dirX * 9, hy = a.wristY + a.dirY * 9;
    double dx = a.dirX, dy = a.dirY;
    switch (prop) {
        case HandProp::None:
            return;
        case HandProp::Drumstick:
            // Along the forearm, leaning outwards: hanging in the setup pose, a V when raised.
            Rotate(dx, dy, side == Side::Left ? -15 : 15);
            Drumstick(cr, hx, hy, dx, dy);
            return;
        case HandProp::Microphone:
            Rotate(dx, dy, side == Side::Left ? 5 : -5);
            Microphone(cr, look, hx, hy, dx, dy);
            return;
        case HandProp::Sparkle:
            Sparkle(cr, look, hx + dx * 30, hy + dy * 30);
            return;
    }
}

// Takes no position, unlike the hand props: the guitar and the keytar each set their own place and
// tilt in the performer's coordinates.
void BodyPropPiece(cairo_t* cr, const PerformerLook& look) {
    switch (look.bodyProp) {
        case BodyProp::None:
            return;
        case BodyProp::Guitar:
            Guitar(cr, look);
            return;
        case BodyProp::Keytar:
            Keytar(cr, look);
            return;
    }
}

}  // namespace contentgen::art::drawing
