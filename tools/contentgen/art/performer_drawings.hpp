#pragma once
// The performer's pictures, each drawn in stage coordinates of the setup pose (x right, y down,
// origin on the ground between the feet; the world's y is the negative of these). The parts
// painter cuts each out; the artist portraits compose some of them directly.
#include <cairo.h>

#include "performer_look.hpp"

namespace contentgen::art::drawing {

enum class Eyes { Open, Closed, Happy };
enum class Mouth { Closed, Open, Wide, Smile };
enum class Side { Left, Right };  // screen left (negative x) and right

void Shadow(cairo_t* cr);
void Glow(cairo_t* cr, const PerformerLook& look);
void Leg(cairo_t* cr, const PerformerLook& look, Side side);
void Foot(cairo_t* cr, const PerformerLook& look, Side side);
void Torso(cairo_t* cr, const PerformerLook& look);
void UpperArm(cairo_t* cr, const PerformerLook& look, Side side);
void LowerArm(cairo_t* cr, const PerformerLook& look, Side side);
void Hand(cairo_t* cr, const PerformerLook& look, Side side);

void Head(cairo_t* cr, const PerformerLook& look);
void FaceEyes(cairo_t* cr, const PerformerLook& look, Eyes eyes);
void Brows(cairo_t* cr, const PerformerLook& look);
void FaceMouth(cairo_t* cr, Mouth mouth);
void HairBack(cairo_t* cr, const PerformerLook& look);
void HairFront(cairo_t* cr, const PerformerLook& look);
void HeadwearPiece(cairo_t* cr, const PerformerLook& look);

void HandPropPiece(cairo_t* cr, const PerformerLook& look, Side side);
void BodyPropPiece(cairo_t* cr, const PerformerLook& look);

// The whole performer in the setup pose, every part in draw order (portraits and ads).
void WholePerformer(cairo_t* cr, const PerformerLook& look);

// Screen position of the wrist and the arm's direction in the setup pose.
struct ArmFrame {
    double shoulderX, shoulderY, elbowX, elbowY, wristX, wristY, dirX, dirY;
};
ArmFrame Arm(Side side);

}  // namespace contentgen::art::drawing
