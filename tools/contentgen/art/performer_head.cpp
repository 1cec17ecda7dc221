// The performer's head: face, eyes, brows, mouth shapes, hair and headwear.
#include <cmath>
#include <numbers>
#include <vector>

#include "canvas.hpp"
#include "paint.hpp"
#include "performer_drawings.hpp"
#include "rig.hpp"

namespace contentgen::art::drawing {

namespace {

// Soft hands this width to the filled shapes, and the visor strokes its rim with it directly, so a
// change here thickens nearly the whole head together.
constexpr double kOutline = 5;
constexpr double kPi = std::numbers::pi;
// Rig heights grow upwards while these drawings grow downwards, hence the minus sign, here and
// wherever an eye, brow or mouth height is read from the rig.
constexpr double kHeadY = -rig::kHeadCenterY;
constexpr double kHeadHalfW = 102, kHeadHalfH = 91;
const Rgb kMouthInside = Hex(0x7a2946);
const Rgb kTongue = Hex(0xff7d96);

// Returns a fresh Toon by value, so a caller can adjust a single field, as Head does with
// shadeOffset and HairBack with shade, without affecting other pieces.
Toon Soft(double highlight = 0.25) {
    Toon t;
    t.outline = kOutline;
    t.shadeOffset = 0.13;
    t.highlight = highlight;
    return t;
}

// Points on an ellipse around the head centre, screen angles in degrees (-90 is straight up).
Point OnHead(double angleDeg, double rx, double ry, double cy = kHeadY) {
    // With y pointing down, -90 degrees has a sine of -1 and yields cy - ry, the top of the
    // ellipse.
    const double a = angleDeg * kPi / 180.0;
    return {rx * std::cos(a), cy + ry * std::sin(a)};
}

// The hair's crown from the right temple over the top to the left temple.
std::vector<Point> Crown(HairStyle style) {
    std::vector<Point> pts;
    // The step counts are all even, so both temple points have an even index and the odd-index
    // bulges below never move the ends that must meet the fringe.
    const int steps = style == HairStyle::Fluffy ? 14 : (style == HairStyle::Spiky ? 12 : 8);
    for (int i = 0; i <= steps; ++i) {
        // The literal 200.0 keeps the division in floating point. With 8 steps each point is 25
        // degrees on, and i = 4 lands exactly on -90.
        const double a =
            10 - i * (200.0 / steps);  // from +10 (right) over -90 (top) to -190 (left)
        double rx = 112, ry = 104;
        if (style == HairStyle::Fluffy && i % 2 == 1) rx += 12, ry += 12;
        // The first and last odd points stay on the plain ellipse to keep the temples flat. With
        // 12 steps that leaves four spikes, at i = 3, 5, 7 and 9, or -40, about -73, about -107
        // and -140 degrees, symmetric about the top.
        if (style == HairStyle::Spiky && i % 2 == 1 && i > 1 && i < steps - 1) rx += 30, ry += 34;
        pts.push_back(OnHead(a, rx, ry, kHeadY + 6));
    }
    return pts;
}

// The fringe's lower edge from the left temple back to the right one.
std::vector<Point> Fringe(HairStyle style) {
    // Each list must run from negative to positive x, because HairFront appends it to a crown that
    // ends at the left temple; reversed, the outline would cross itself.
    if (style == HairStyle::Long || style == HairStyle::Bun)  // a side-swept fringe
        return {{-106, -288}, {-98, -318}, {-70, -330}, {-36, -336}, {-2, -344},
                {30, -354},   {62, -352},  {90, -338},  {106, -288}};
    // These alternating heights stay as sharp points because HairFront joins this style with
    // straight lines.
    if (style == HairStyle::Spiky)
        return {{-106, -290}, {-92, -340}, {-70, -330}, {-48, -352}, {-22, -334}, {4, -356},
                {30, -336},   {56, -354},  {80, -336},  {96, -342},  {106, -290}};
    return {{-106, -290}, {-90, -346}, {-62, -338}, {-38, -360}, {-14, -343}, {10, -360},
            {34, -343},   {58, -358},  {78, -340},  {94, -346},  {106, -290}};
}

// Paints from the back forwards: the dark eye, a tint inside it, then two highlights on top.
void EyeOpen(cairo_t* cr, double x, const PerformerLook& look) {
    const double y = -rig::kEyesY;
    Ellipse(cr, x, y, 15, 20);
    SetColor(cr, look.eyes);
    cairo_fill(cr);
    // A touch of colour at the bottom of the iris.
    {
        // The clip keeps the tint inside the eye: its ellipse reaches y + 21 while the eye ends at
        // y + 20. The saved state confines the clip to this block.
        SavedState s(cr);
        Ellipse(cr, x, y, 15, 20);
        cairo_clip(cr);
        Ellipse(cr, x, y + 12, 12, 9);
        SetColor(cr, Mix(look.eyes, look.accent, 0.45), 0.9);
        cairo_fill(cr);
    }
    // The offsets are not mirrored between the eyes, so both seem lit from the same upper left.
    Circle(cr, x - 5, y - 8, 6.5);
    SetColor(cr, palette::White);
    cairo_fill(cr);
    Circle(cr, x + 5, y + 6, 3);
    SetColor(cr, palette::White, 0.9);
    cairo_fill(cr);
}

// Angles between pi and 2 pi lie above the centre because y points down. So up gives an arch with
// its crest at y - 9, and otherwise the curve sags to y + 7; the shifted centres keep both near
// the eye's middle.
void Crescent(cairo_t* cr, double x, double y, bool up) {
    cairo_new_path(cr);
    if (up)
        cairo_arc(cr, x, y + 6, 15, kPi * 1.12, kPi * 1.88);
    else
        cairo_arc(cr, x, y - 8, 15, kPi * 0.12, kPi * 0.88);
    Stroke(cr, palette::Ink, 6);
}

// Only the band follows radius; the ear cups stay at 114 either side, where the ears are. Draw the
// band before the cups, which cover its ends.
void Headphones(cairo_t* cr, const PerformerLook& look, double radius) {
    const Rgb band = Hex(0x3b3550);
    cairo_new_path(cr);
    cairo_arc(cr, 0, kHeadY + 8, radius, kPi * 1.06, kPi * 1.94);
    // The same arc is stroked 22 wide in ink and then 12 wide in colour, leaving a 5 wide outline
    // on each edge.
    Stroke(cr, palette::Ink, 22);
    cairo_arc(cr, 0, kHeadY + 8, radius, kPi * 1.06, kPi * 1.94);
    Stroke(cr, band, 12);
    cairo_arc(cr, 0, kHeadY + 8, radius - 2, kPi * 1.25, kPi * 1.5);
    Stroke(cr, palette::White, 3, 0.35);
    for (double dir : {-1.0, 1.0}) {
        RoundedRect(cr, dir * 114 - 19, kHeadY - 30, 38, 64, 16);
        ToonFill(cr, look.shirtTrim, Soft(0.35));
        // The pad is centred at dir * 120, 6 further out than its cup, so it sits towards the
        // outer side on both ears.
        RoundedRect(cr, dir * 114 - 7 + dir * 6, kHeadY - 18, 14, 40, 7);
        ToonFill(cr, look.accent, Soft(0));
    }
}

// Leaves a closed half ellipse as the current path for the caller to fill, with its flat base at
// cy and its top at cy - ry. For the cap that is -352 and -432.
void Dome(cairo_t* cr, double cy, double rx, double ry) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    // Restoring before the path is painted keeps the outline evenly thick; under the uneven scale
    // the pen would be stretched too. The points already added keep their place.
    cairo_restore(cr);
    cairo_close_path(cr);
}

}  // namespace

// The ears go first so that the face covers their inner part: they reach out to 118 and the face
// to 102, leaving 16 showing.
void Head(cairo_t* cr, const PerformerLook& look) {
    for (double dir : {-1.0, 1.0}) {
        Circle(cr, dir * 99, kHeadY + 8, 19);
        ToonFill(cr, look.skin, Soft(0));
        Circle(cr, dir * 101, kHeadY + 8, 9);
        SetColor(cr, Mix(look.skin, palette::Blush, 0.45));
        cairo_fill(cr);
    }
    RoundedRect(cr, -kHeadHalfW, kHeadY - kHeadHalfH, 2 * kHeadHalfW, 2 * kHeadHalfH, 84);
    Toon t = Soft(0.18);
    t.shadeOffset = 0.08;
    ToonFill(cr, look.skin, t);
    for (double dir : {-1.0, 1.0}) {
        Ellipse(cr, dir * 64, -272, 15, 9);
        SetColor(cr, palette::Blush, 0.55);
        cairo_fill(cr);
    }
}

// Draws one expression for both eyes. The painter calls it once per expression and files the
// results as alternative pictures for the same slot.
void FaceEyes(cairo_t* cr, const PerformerLook& look, Eyes eyes) {
    for (double x : {-38.0, 38.0}) {
        switch (eyes) {
            case Eyes::Open:
                EyeOpen(cr, x, look);
                break;
            case Eyes::Closed:
                Crescent(cr, x, -rig::kEyesY, false);
                break;
            case Eyes::Happy:
                Crescent(cr, x, -rig::kEyesY, true);
                break;
        }
    }
}

void Brows(cairo_t* cr, const PerformerLook& look) {
    const Rgb c = Mix(Darken(look.hair, 0.35), palette::Ink, 0.3);
    for (double x : {-40.0, 40.0}) {
        cairo_new_path(cr);
        // The centre lies 18 below the brow height and the radius is 19, so the crest rises just 1
        // above the rig's position.
        cairo_arc(cr, x, -rig::kBrowsY + 18, 19, kPi * 1.3, kPi * 1.7);
        Stroke(cr, c, 6.5);
    }
}

// Open shapes follow a shared route: build the outline, let tongue fill it, then stroke the
// outline left as the current path at the end. The closed mouth is a single line and returns
// early.
void FaceMouth(cairo_t* cr, Mouth mouth) {
    const double y = -rig::kMouthY;
    Toon t;
    t.outline = 4.5;
    t.highlight = 0;
    t.shade = 0.1;
    // Expects the mouth outline as the current path and leaves it there again. The path is copied
    // because filling consumes it, and the copy must be destroyed here. The clip ends with the
    // saved state, so the later ink stroke is not cut along its outer half.
    auto tongue = [&](double ty, double rx, double ry) {
        SavedState s(cr);
        cairo_clip_preserve(cr);
        cairo_path_t* p = cairo_copy_path(cr);
        SetColor(cr, kMouthInside);
        cairo_fill(cr);
        Ellipse(cr, 0, ty, rx, ry);
        SetColor(cr, kTongue);
        cairo_fill(cr);
        cairo_append_path(cr, p);
        cairo_path_destroy(p);
    };
    switch (mouth) {
        case Mouth::Closed:
            cairo_new_path(cr);
            cairo_arc(cr, 0, y - 12, 14, kPi * 0.22, kPi * 0.78);
            Stroke(cr, palette::Ink, 5);
            return;
        case Mouth::Smile:
            cairo_new_path(cr);
            cairo_move_to(cr, -20, y - 6);
            // The lower lip bottoms out at y + 12, three quarters of the way from y - 6 to its
            // control points at y + 18. The tongue is centred there, so the clip leaves its upper
            // half.
            cairo_curve_to(cr, -18, y + 18, 18, y + 18, 20, y - 6);
            cairo_curve_to(cr, 8, y - 2, -8, y - 2, -20, y - 6);
            cairo_close_path(cr);
            tongue(y + 12, 12, 7);
            break;
        case Mouth::Open:
            Ellipse(cr, 0, y + 2, 12, 14);
            tongue(y + 12, 9, 6);
            break;
        case Mouth::Wide:
            Ellipse(cr, 0, y + 4, 20, 23);
            tongue(y + 20, 14, 9);
            {
                SavedState s(cr);
                Ellipse(cr, 0, y + 4, 20, 23);
                cairo_clip(cr);
                // The teeth start at y - 20, just above the mouth's top at y - 19, so the clip
                // rounds their upper edge to the lip and leaves a straight lower edge at y - 11.
                cairo_rectangle(cr, -20, y - 20, 40, 9);
                SetColor(cr, palette::White);
                cairo_fill(cr);
            }
            // The teeth used up the path, so the outline is built again for the closing stroke.
            Ellipse(cr, 0, y + 4, 20, 23);
            break;
    }
    SetColor(cr, palette::Ink);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
}

// Short, Fluffy and Spiky hair draw nothing here, and the painter then leaves the part out.
void HairBack(cairo_t* cr, const PerformerLook& look) {
    Toon t = Soft(0);
    t.shade = 0.28;
    if (look.hairStyle == HairStyle::Long) {
        SmoothClosed(cr, {{-116, -300},
                          {-124, -236},
                          {-112, -190},
                          {-74, -182},
                          {74, -182},
                          {112, -190},
                          {124, -236},
                          {116, -300},
                          {100, -372},
                          {0, -412},
                          {-100, -372}});
        ToonFill(cr, Darken(look.hair, 0.08), t);
    } else if (look.hairStyle == HairStyle::Bun) {
        Circle(cr, 0, -412, 40);
        ToonFill(cr, look.hair, Soft(0.3));
        // The tie covers the foot of the bun; both end at y = -372.
        RoundedRect(cr, -26, -386, 52, 14, 7);
        ToonFill(cr, look.accent, Soft(0));
    }
}

// Crown runs right to left over the top and Fringe comes back left to right, so together they make
// one closed outline.
void HairFront(cairo_t* cr, const PerformerLook& look) {
    std::vector<Point> pts = Crown(look.hairStyle);
    for (const Point& p : Fringe(look.hairStyle)) pts.push_back(p);
    if (look.hairStyle == HairStyle::Spiky)
        Polygon(cr, pts);
    else
        SmoothClosed(cr, pts, 0.9);
    Toon t = Soft(0.3);
    t.shadeOffset = 0.1;
    ToonFill(cr, look.hair, t);
    // A shine streak.
    cairo_new_path(cr);
    // The radius of 88 keeps the streak inside the crown, whose plain points lie 112 by 104 from
    // their centre.
    cairo_arc(cr, -10, kHeadY + 10, 88, kPi * 1.22, kPi * 1.42);
    Stroke(cr, palette::White, 7, 0.35);
}

// At most one headwear is drawn, and headphones are added over it independently. Within each case
// later shapes cover earlier ones, so the order of calls matters.
void HeadwearPiece(cairo_t* cr, const PerformerLook& look) {
    const Rgb hat = look.accent;
    switch (look.headwear) {
        case Headwear::None:
            break;
        case Headwear::Cap:
        case Headwear::CapBackwards: {
            Dome(cr, -352, 104, 80);
            ToonFill(cr, hat, Soft(0.3));
            cairo_move_to(cr, 0, -430);
            cairo_line_to(cr, 0, -356);
            Stroke(cr, Darken(hat, 0.3), 3.5);
            Circle(cr, 0, -431, 9);
            ToonFill(cr, look.shirtTrim, Soft(0));
            if (look.headwear == Headwear::Cap) {
                // The brim spans -372 to -328 and hides the dome's flat base at -352. The badge
                // overlaps its upper edge and so must come after it.
                Ellipse(cr, 0, -350, 118, 22);
                ToonFill(cr, Darken(hat, 0.12), Soft(0.15));
                Circle(cr, 0, -382, 15);
                ToonFill(cr, look.shirtTrim, Soft(0));
                Star(cr, 0, -382, 10, 4.5, 5);
                SetColor(cr, hat);
                cairo_fill(cr);
            } else {
                // The adjuster strap faces front on a cap worn backwards.
                RoundedRect(cr, -100, -364, 200, 16, 8);
                ToonFill(cr, Darken(hat, 0.1), Soft(0));
                cairo_new_path(cr);
                // The half circle stands on the dome's base line and is filled with the hair
                // colour, so it reads as an opening. It goes over the band, and the trim line then
                // crosses it, reaching 4 past each side.
                cairo_arc(cr, 0, -352, 22, kPi, 2 * kPi);
                cairo_close_path(cr);
                ToonFill(cr, look.hair, Soft(0));
                cairo_move_to(cr, -26, -360);
                cairo_line_to(cr, 26, -360);
                Stroke(cr, look.shirtTrim, 6);
            }
            break;
        }
        case Headwear::Beanie: {
            Dome(cr, -344, 110, 88);
            ToonFill(cr, hat, Soft(0.25));
            RoundedRect(cr, -114, -366, 228, 34, 16);
            ToonFill(cr, look.shirtTrim, Soft(0.1));
            // Eleven ribs from -95 to 95 are gathered into one path and stroked once, staying
            // within the cuff's half width of 114.
            for (int i = -5; i <= 5; ++i) {
                cairo_move_to(cr, i * 19, -360);
                cairo_line_to(cr, i * 19, -338);
            }
            Stroke(cr, Darken(look.shirtTrim, 0.25), 3);
            Circle(cr, 0, -438, 21);
            ToonFill(cr, look.shirtTrim, Soft(0.35));
            break;
        }
        case Headwear::Beret: {
            SavedState s(cr);
            // The beret is drawn around its own centre and tilted about 8 degrees anticlockwise.
            // Its stalk comes first, so the lowest 6 units vanish under the top edge at -40.
            cairo_translate(cr, 14, -392);
            cairo_rotate(cr, -0.14);
            RoundedRect(cr, -6, -52, 12, 18, 5);
            ToonFill(cr, Darken(hat, 0.2), Soft(0));
            Ellipse(cr, 0, 0, 112, 40);
            ToonFill(cr, hat, Soft(0.3));
            break;
        }
        case Headwear::Fedora: {
            // The brim is laid down before the crown, whose base sits on the brim's middle line,
            // so the front half of the brim stays visible below it.
            Ellipse(cr, 0, -372, 150, 24);
            ToonFill(cr, Darken(hat, 0.18), Soft(0.15));
            cairo_new_path(cr);
            cairo_move_to(cr, -70, -372);
            cairo_curve_to(cr, -80, -430, -60, -462, -20, -452);
            cairo_curve_to(cr, -6, -446, 6, -446, 20, -452);
            cairo_curve_to(cr, 60, -462, 80, -430, 70, -372);
            cairo_close_path(cr);
            ToonFill(cr, hat, Soft(0.3));
            RoundedRect(cr, -73, -398, 146, 20, 6);
            ToonFill(cr, look.shirtTrim, Soft(0));
            break;
        }
        case Headwear::Bow: {
            SavedState s(cr);
            // The bow is built around its knot, then placed and turned about 17 degrees clockwise.
            // The knot comes last to cover the point where both loops meet.
            cairo_translate(cr, 58, -392);
            cairo_rotate(cr, 0.3);
            for (double dir : {-1.0, 1.0}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, dir * 30, -48, dir * 70, -30, dir * 62, 0);
                cairo_curve_to(cr, dir * 70, 30, dir * 30, 48, 0, 0);
                cairo_close_path(cr);
                ToonFill(cr, hat, Soft(0.3));
                Circle(cr, dir * 40, -8, 5);
                Circle(cr, dir * 50, 12, 4);
                SetColor(cr, palette::White, 0.8);
                cairo_fill(cr);
            }
            RoundedRect(cr, -14, -16, 28, 32, 10);
            ToonFill(cr, Darken(hat, 0.12), Soft(0.2));
            break;
        }
        case Headwear::Goggles: {
            cairo_new_path(cr);
            cairo_arc(cr, 0, kHeadY + 40, 112, kPi * 1.16, kPi * 1.84);
            Stroke(cr, palette::Ink, 18);
            cairo_arc(cr, 0, kHeadY + 40, 112, kPi * 1.16, kPi * 1.84);
            Stroke(cr, Hex(0x3b3550), 10);
            for (double dir : {-1.0, 1.0}) {
                const double x = dir * 36, y = -372;
                Circle(cr, x, y, 28);
                ToonFill(cr, palette::Silver, Soft(0.2));
                Circle(cr, x, y, 19);
                // The gradient runs from the upper left to the lower right corner of the square
                // around the lens, light to dark.
                cairo_pattern_t* lens = cairo_pattern_create_linear(x - 19, y - 19, x + 19, y + 19);
                const Rgb a = Lighten(look.accent, 0.45), b = Darken(look.accent, 0.1);
                cairo_pattern_add_color_stop_rgb(lens, 0, a.r, a.g, a.b);
                cairo_pattern_add_color_stop_rgb(lens, 1, b.r, b.g, b.b);
                cairo_set_source(cr, lens);
                // Preserving the path lets the ink rim reuse the lens circle. The pattern can be
                // released straight after, since the context holds its own reference.
                cairo_fill_preserve(cr);
                cairo_pattern_destroy(lens);
                Stroke(cr, palette::Ink, 4);
                cairo_move_to(cr, x - 9, y - 6);
                cairo_line_to(cr, x - 2, y - 13);
                Stroke(cr, palette::White, 4, 0.9);
            }
            break;
        }
        case Headwear::Visor: {
            RoundedRect(cr, -112, -330, 224, 50, 25);
            // Filling consumes the path, so a copy is kept for the rim, which is stroked over the
            // tint. The tint fades from 0.75 to 0.55 opacity, letting the face show through.
            cairo_path_t* p = cairo_copy_path(cr);
            cairo_pattern_t* tint = cairo_pattern_create_linear(0, -330, 0, -280);
            const Rgb a = Lighten(look.accent, 0.35), b = look.accent;
            cairo_pattern_add_color_stop_rgba(tint, 0, a.r, a.g, a.b, 0.75);
            cairo_pattern_add_color_stop_rgba(tint, 1, b.r, b.g, b.b, 0.55);
            cairo_set_source(cr, tint);
            cairo_fill(cr);
            cairo_pattern_destroy(tint);
            cairo_append_path(cr, p);
            Stroke(cr, palette::Ink, kOutline);
            cairo_path_destroy(p);
            cairo_move_to(cr, -86, -318);
            cairo_line_to(cr, -30, -318);
            Stroke(cr, palette::White, 5, 0.7);
            cairo_move_to(cr, -16, -318);
            cairo_line_to(cr, -4, -318);
            Stroke(cr, palette::White, 5, 0.7);
            break;
        }
    }
    if (look.headphones) {
        // The band's ink reaches 11 inside its radius: 123 at 134, clear of the beanie cuff's 114,
        // but only 109 at 120. TrackLook pairs headphones with just these three hats.
        const bool tall = look.headwear == Headwear::Cap ||
                          look.headwear == Headwear::CapBackwards ||
                          look.headwear == Headwear::Beanie;
        Headphones(cr, look, tall ? 134 : 120);
    }
}

}  // namespace contentgen::art::drawing
