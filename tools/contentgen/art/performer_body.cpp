// Body parts of the performer: shadow, aura, legs, shoes, shirt, arms and hands.
#include <cmath>
#include <numbers>

#include "canvas.hpp"
#include "paint.hpp"
#include "performer_drawings.hpp"
#include "rig.hpp"

namespace contentgen::art::drawing {

namespace {

constexpr double kOutline = 5;

// The shared look of the body parts. Callers that need a thinner outline or no gloss change their
// own copy.
Toon Body() {
    Toon t;
    t.outline = kOutline;
    t.shadeOffset = 0.16;
    t.highlight = 0.22;
    return t;
}

// Adds a closed shape centred on x = 0, with its shoulders bulging past the top width. For Torso
// (104 wide at the top, 128 at the bottom, r 22) the shoulder reaches 52 + 9.9 = 61.9, so the
// sides run almost straight down to 64. Each width should be at least 2r, or its flat edge would
// run backwards.
void RoundedTrapezoid(cairo_t* cr, double topW, double botW, double yTop, double yBot, double r) {
    const double tl = -topW / 2, tr = topW / 2, bl = -botW / 2, br = botW / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, tl + r, yTop);
    cairo_line_to(cr, tr - r, yTop);
    cairo_curve_to(cr, tr + r * 0.2, yTop, tr + r * 0.35, yTop + r * 0.4, tr + r * 0.45, yTop + r);
    cairo_line_to(cr, br, yBot - r);
    cairo_curve_to(cr, br + r * 0.1, yBot - r * 0.2, br - r * 0.3, yBot, br - r, yBot);
    cairo_line_to(cr, bl + r, yBot);
    cairo_curve_to(cr, bl + r * 0.3, yBot, bl - r * 0.1, yBot - r * 0.2, bl, yBot - r);
    cairo_line_to(cr, tl - r * 0.45, yTop + r);
    cairo_curve_to(cr, tl - r * 0.35, yTop + r * 0.4, tl - r * 0.2, yTop, tl + r, yTop);
    cairo_close_path(cr);
}

// Each drawn mark leaves its path for the one ToonFill at the end; None and Stripes return before
// it, with nothing on the path.
void Mark(cairo_t* cr, const PerformerLook& look, double cx, double cy) {
    Toon t = Body();
    t.outline = 4;
    t.shadeOffset = 0.1;
    switch (look.mark) {
        case ShirtMark::None:
            return;
        case ShirtMark::Star:
            Star(cr, cx, cy, 20, 9.5, 5);
            break;
        case ShirtMark::Heart:
            Heart(cr, cx, cy, 17);
            break;
        case ShirtMark::Bolt:
            Polygon(cr, {{cx + 6, cy - 24},
                         {cx - 14, cy + 3},
                         {cx - 1, cy + 3},
                         {cx - 7, cy + 24},
                         {cx + 14, cy - 5},
                         {cx + 1, cy - 5}});
            break;
        case ShirtMark::Note: {
            // A beamed pair of eighth notes.
            Ellipse(cr, cx - 11, cy + 13, 8, 6);
            Ellipse(cr, cx + 13, cy + 9, 8, 6);
            // Heads, stems and beam are filled as one path. They all run the same way round, so
            // cairo's default winding rule keeps the overlaps filled; a reversed piece would punch
            // holes.
            cairo_rectangle(cr, cx - 6, cy - 17, 4.5, 30);
            cairo_rectangle(cr, cx + 18, cy - 21, 4.5, 30);
            Polygon(
                cr,
                {{cx - 6, cy - 17}, {cx + 22.5, cy - 23}, {cx + 22.5, cy - 15}, {cx - 6, cy - 9}});
            break;
        }
        case ShirtMark::Stripes:
            return;  // drawn across the shirt instead
    }
    ToonFill(cr, look.accent, t);
}

}  // namespace

// Finds the joints from the rig's own constants, so the drawn arm lies along its bones. Shoulder,
// elbow and wrist are on one straight line.
ArmFrame Arm(Side side) {
    const bool left = side == Side::Left;
    const double angle =
        (left ? rig::kArmAngleLeft : rig::kArmAngleRight) * std::numbers::pi / 180.0;
    // Rig angles count with y up, while the canvas has y down, hence the minus: an arm at -90
    // degrees gets (0, 1), straight down on the canvas.
    const double dx = std::cos(angle), dy = -std::sin(angle);
    ArmFrame f;
    f.shoulderX = left ? -rig::kShoulderX : rig::kShoulderX;
    f.shoulderY = -rig::kShoulderY;
    f.elbowX = f.shoulderX + dx * rig::kUpperArm;
    f.elbowY = f.shoulderY + dy * rig::kUpperArm;
    f.wristX = f.elbowX + dx * rig::kLowerArm;
    f.wristY = f.elbowY + dy * rig::kLowerArm;
    f.dirX = dx;
    f.dirY = dy;
    return f;
}

void Shadow(cairo_t* cr) {
    SavedState s(cr);
    cairo_translate(cr, 0, -3);
    // Set before the pattern, so the fade is flattened together with the circle: 86 across and
    // about 19 high, measured from the centre.
    cairo_scale(cr, 1, 0.22);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 86);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.42);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_set_source(cr, p);
    Circle(cr, 0, 0, 86);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, const PerformerLook& look) {
    if (!look.glow) return;
    SavedState s(cr);
    cairo_translate(cr, 0, -rig::kHipY - 120);
    // Turns the 175 circle into an oval reaching about 219 up and down.
    cairo_scale(cr, 1, 1.25);
    const Rgb c = Lighten(look.accent, 0.25);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 20, 0, 0, 175);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, 0.32);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    Circle(cr, 0, 0, 175);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A few sparkles in the aura.
    const double sparks[][3] = {
        {-120, -90, 11}, {128, -40, 9}, {-96, 70, 7}, {110, 96, 10}, {0, -150, 8}};
    for (const auto& sp : sparks) {
        cairo_save(cr);
        // 1.25 times 0.8 is 1, which cancels the aura's stretch and keeps the sparkles evenly
        // shaped.
        cairo_scale(cr, 1, 0.8);
        // Positions count from the aura's centre; the third number is the tip radius, so 11 gives
        // inner corners at 3.52.
        Star(cr, sp[0], sp[1], sp[2], sp[2] * 0.32, 4, 0);
        SetColor(cr, palette::White, 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Leg(cairo_t* cr, const PerformerLook& look, Side side) {
    const double x = side == Side::Left ? -rig::kLegX : rig::kLegX;
    // Runs 6 above the leg's top and 4 past its length, so the ends lie under the torso and shoe,
    // which WholePerformer paints later, and no gap shows at the joints.
    Capsule(cr, x, -rig::kLegTopY - 6, x, -rig::kLegTopY + rig::kLeg + 4, 17, 14);
    ToonFill(cr, look.pants, Body());
}

void Foot(cairo_t* cr, const PerformerLook& look, Side side) {
    const double dir = side == Side::Left ? -1 : 1;
    // The side sets just the position, 7 further out than the leg; both shoes have the same
    // outline. With y at -17 the sole spans -13 to -1, right above the ground line at 0.
    const double x = dir * rig::kLegX + dir * 7, y = -17;
    // A chunky sneaker: rounded toe cap over a white sole.
    cairo_new_path(cr);
    cairo_move_to(cr, x - 26, y + 10);
    cairo_curve_to(cr, x - 30, y - 8, x - 18, y - 18, x - 2, y - 18);
    cairo_curve_to(cr, x + 18, y - 18, x + 32, y - 6, x + 30, y + 10);
    cairo_close_path(cr);
    ToonFill(cr, look.shoes, Body());
    RoundedRect(cr, x - 29, y + 4, 60, 12, 6);
    ToonFill(cr, palette::White, Body());
    // Laces.
    cairo_move_to(cr, x - 7, y - 12);
    cairo_line_to(cr, x + 7, y - 8);
    cairo_move_to(cr, x - 6, y - 5);
    cairo_line_to(cr, x + 8, y - 1);
    Stroke(cr, palette::White, 3.5);
}

void Torso(cairo_t* cr, const PerformerLook& look) {
    const double top = -rig::kNeckY - 8, bottom = -rig::kHipY + 14;
    RoundedTrapezoid(cr, 104, 128, top, bottom, 22);
    // The shape is needed twice more, as a clip and for the last outline, and ToonFill uses up the
    // current path.
    cairo_path_t* shape = cairo_copy_path(cr);
    ToonFill(cr, look.shirt, Body());
    {
        SavedState s(cr);
        cairo_append_path(cr, shape);
        cairo_clip(cr);
        if (look.mark == ShirtMark::Stripes) {
            for (int i = 0; i < 3; ++i) {
                // Bars start at -196, -170 and -144. They are wider than the body on purpose, as
                // the clip trims them to the shirt's edge.
                cairo_rectangle(cr, -80, -196 + i * 26, 160, 10);
                SetColor(cr, look.shirtTrim, 0.9);
                cairo_fill(cr);
            }
        }
        // Trousers: the lower band of the body, with a waistband line.
        cairo_rectangle(cr, -90, -rig::kHipY - 22, 180, 60);
        SetColor(cr, look.pants);
        cairo_fill(cr);
        cairo_rectangle(cr, -90, -rig::kHipY - 8, 180, 18);
        SetColor(cr, Darken(look.pants, 0.15));
        cairo_fill(cr);
        cairo_move_to(cr, -90, -rig::kHipY - 22);
        cairo_line_to(cr, 90, -rig::kHipY - 22);
        Stroke(cr, palette::Ink, 4);
        // Soft side shading for volume.
        cairo_pattern_t* side = cairo_pattern_create_linear(-64, 0, 64, 0);
        cairo_pattern_add_color_stop_rgba(side, 0, 1, 1, 1, 0.12);
        cairo_pattern_add_color_stop_rgba(side, 0.5, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(side, 0.8, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(side, 1, 0, 0, 0, 0.16);
        cairo_set_source(cr, side);
        cairo_paint(cr);
        cairo_pattern_destroy(side);
    }
    // Outline again over the trousers.
    cairo_append_path(cr, shape);
    // The trousers and shading were painted over the inner half of the first outline. This has to
    // follow the clipped block, or the outer half would be cut away.
    Stroke(cr, palette::Ink, kOutline);
    cairo_path_destroy(shape);
    // Collar.
    cairo_new_path(cr);
    cairo_move_to(cr, -30, top + 2);
    // The curve dips to top + 17 in the middle, three quarters of the way to its control points.
    cairo_curve_to(cr, -24, top + 22, 24, top + 22, 30, top + 2);
    cairo_close_path(cr);
    Toon collar = Body();
    collar.outline = 4;
    collar.highlight = 0;
    ToonFill(cr, look.shirtTrim, collar);
    Mark(cr, look, 0, -160);
}

void UpperArm(cairo_t* cr, const PerformerLook& look, Side side) {
    const ArmFrame a = Arm(side);
    // The sleeve goes 4 past the elbow, so it still overlaps the forearm when the elbow bends.
    Capsule(cr, a.shoulderX, a.shoulderY, a.elbowX + a.dirX * 4, a.elbowY + a.dirY * 4, 18, 15);
    ToonFill(cr, look.shirt, Body());
    // Cuff of the sleeve.
    const double cx = a.elbowX - a.dirX * 2, cy = a.elbowY - a.dirY * 2;
    // (-dirY, dirX) is at right angles to the arm, and 15 is the sleeve's radius at the elbow, so
    // the cuff spans the full 30 whatever the arm's angle.
    cairo_move_to(cr, cx - a.dirY * 15, cy + a.dirX * 15);
    cairo_line_to(cr, cx + a.dirY * 15, cy - a.dirX * 15);
    Stroke(cr, look.shirtTrim, 6);
}

void LowerArm(cairo_t* cr, const PerformerLook& look, Side side) {
    const ArmFrame a = Arm(side);
    // Starts at radius 13 against the sleeve's 15, so the forearm looks as if it comes out of the
    // sleeve.
    Capsule(cr, a.elbowX, a.elbowY, a.wristX, a.wristY, 13, 12);
    ToonFill(cr, look.skin, Body());
}

void Hand(cairo_t* cr, const PerformerLook& look, Side side) {
    const ArmFrame a = Arm(side);
    const double cx = a.wristX + a.dirX * 9, cy = a.wristY + a.dirY * 9;
    // A round mitten with a little thumb on the body side.
    const double inward = side == Side::Left ? 1 : -1;
    cairo_new_path(cr);
    // Painted before the palm so that its root is hidden. Its centre is about 14.3 from the
    // palm's, so with radius 8 it sticks out roughly 4.3 past the palm's 18.
    Circle(cr, cx + inward * 13, cy - 6, 8);
    Toon t = Body();
    t.highlight = 0;
    ToonFill(cr, look.skin, t);
    Circle(cr, cx, cy, 18);
    ToonFill(cr, look.skin, Body());
}

// Paints the figure from back to front, and the order is what layers it: the arms go under the
// torso to hide the shoulder joints, the face lies between back and front hair, and each hand
// follows its prop so that it appears to grip it.
void WholePerformer(cairo_t* cr, const PerformerLook& look) {
    Shadow(cr);
    Glow(cr, look);
    HairBack(cr, look);
    for (Side side : {Side::Left, Side::Right}) {
        UpperArm(cr, look, side);
        LowerArm(cr, look, side);
    }
    for (Side side : {Side::Left, Side::Right}) Leg(cr, look, side);
    for (Side side : {Side::Left, Side::Right}) Foot(cr, look, side);
    Torso(cr, look);
    BodyPropPiece(cr, look);
    Head(cr, look);
    FaceEyes(cr, look, Eyes::Open);
    Brows(cr, look);
    FaceMouth(cr, Mouth::Smile);
    HairFront(cr, look);
    HeadwearPiece(cr, look);
    for (Side side : {Side::Left, Side::Right}) {
        HandPropPiece(cr, look, side);
        Hand(cr, look, side);
    }
}

}  // namespace contentgen::art::drawing
