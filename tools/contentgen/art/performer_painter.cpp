/*
 * Turns a look into separate cropped pictures, one for each attachment that has anything visible.
 * Each part is drawn alone on a shared scratch canvas in setup-pose coordinates, measured by its
 * non-transparent pixels and copied into its own image. The rig's bone transforms then supply the
 * pivot and rotation that tie the picture to its slot's bone. Drawings and rig must therefore
 * agree on the pose, or parts will sit wrongly on their bones.
 */
#include "performer_painter.hpp"

#include <cmath>
#include <functional>
#include <numbers>

#include "performer_drawings.hpp"
#include "rig.hpp"

namespace contentgen::art {

namespace {

// The scratch picture covers the whole performer with room for hats and props; every part is
// drawn on it in stage coordinates and then cut out.
constexpr int kScratchW = 720, kScratchH = 720;
// The ground point between the feet lands here, leaving 640 above it, 80 below and 360 to each
// side. Anything drawn beyond that is cut off.
constexpr double kOriginX = 360, kOriginY = 640;

// A width of zero means that no visible pixel was found.
struct Crop {
    int x = 0, y = 0, w = 0, h = 0;
};

// Any alpha above zero counts, so faint soft edges stay inside the crop. The flush makes pending
// drawing visible in the pixel memory read below.
Crop OpaqueBounds(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // The bounds start inside out, so the first visible pixel sets all four, and x1 stays at -1 on
    // an empty picture.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // Both ends are inclusive, hence the + 1: columns 10 to 12 are 3 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Several entries may share a slot under different attachment names, as the eyes and mouths do.
struct PartDef {
    const char* slot;
    const char* attachment;
    std::function<void(cairo_t*)> draw;
};

}  // namespace

std::vector<PartImage> PaintPerformerParts(const PerformerLook& look) {
    using namespace drawing;
    const PerformerLook& L = look;
    // Every slot named here must also exist in the rig's slots, because the lookup further down
    // throws for an unknown name once the part has pixels.
    const std::vector<PartDef> defs = {
        {"shadow", "shadow", [](cairo_t* cr) { Shadow(cr); }},
        {"glow", "glow", [&](cairo_t* cr) { Glow(cr, L); }},
        {"hair_back", "hair_back", [&](cairo_t* cr) { HairBack(cr, L); }},
        {"arm_upper_l", "arm_upper_l", [&](cairo_t* cr) { UpperArm(cr, L, Side::Left); }},
        {"arm_lower_l", "arm_lower_l", [&](cairo_t* cr) { LowerArm(cr, L, Side::Left); }},
        {"arm_upper_r", "arm_upper_r", [&](cairo_t* cr) { UpperArm(cr, L, Side::Right); }},
        {"arm_lower_r", "arm_lower_r", [&](cairo_t* cr) { LowerArm(cr, L, Side::Right); }},
        {"leg_l", "leg_l", [&](cairo_t* cr) { Leg(cr, L, Side::Left); }},
        {"leg_r", "leg_r", [&](cairo_t* cr) { Leg(cr, L, Side::Right); }},
        {"foot_l", "foot_l", [&](cairo_t* cr) { Foot(cr, L, Side::Left); }},
        {"foot_r", "foot_r", [&](cairo_t* cr) { Foot(cr, L, Side::Right); }},
        {"torso", "torso", [&](cairo_t* cr) { Torso(cr, L); }},
        {"prop_body", "prop_body", [&](cairo_t* cr) { BodyPropPiece(cr, L); }},
        {"head", "head", [&](cairo_t* cr) { Head(cr, L); }},
        {"eyes", "eyes_open", [&](cairo_t* cr) { FaceEyes(cr, L, Eyes::Open); }},
        {"eyes", "eyes_closed", [&](cairo_t* cr) { FaceEyes(cr, L, Eyes::Closed); }},
        {"eyes", "eyes_happy", [&](cairo_t* cr) { FaceEyes(cr, L, Eyes::Happy); }},
        {"brows", "brows", [&](cairo_t* cr) { Brows(cr, L); }},
        {"mouth", "mouth_closed", [](cairo_t* cr) { FaceMouth(cr, Mouth::Closed); }},
        {"mouth", "mouth_open", [](cairo_t* cr) { FaceMouth(cr, Mouth::Open); }},
        {"mouth", "mouth_wide", [](cairo_t* cr) { FaceMouth(cr, Mouth::Wide); }},
        {"mouth", "mouth_smile", [](cairo_t* cr) { FaceMouth(cr, Mouth::Smile); }},
        {"hair", "hair", [&](cairo_t* cr) { HairFront(cr, L); }},
        {"headwear", "headwear", [&](cairo_t* cr) { HeadwearPiece(cr, L); }},
        {"prop_l", "prop_l", [&](cairo_t* cr) { HandPropPiece(cr, L, Side::Left); }},
        {"hand_l", "hand_l", [&](cairo_t* cr) { Hand(cr, L, Side::Left); }},
        {"prop_r", "prop_r", [&](cairo_t* cr) { HandPropPiece(cr, L, Side::Right); }},
        {"hand_r", "hand_r", [&](cairo_t* cr) { Hand(cr, L, Side::Right); }},
    };

    SkeletonData rigOnly;
    rigOnly.bones = rig::Bones();
    rigOnly.slots = rig::Slots();
    const auto world = PoseBones(rigOnly, nullptr, 0);
    std::map<std::string, std::string> boneOfSlot;
    for (const Slot& s : rigOnly.slots) boneOfSlot[s.name] = s.bone;

    std::vector<PartImage> parts;
    Canvas scratch(kScratchW, kScratchH);
    for (const PartDef& def : defs) {
        cairo_t* cr = scratch.Cr();
        cairo_save(cr);
        // The scratch is reused, so the previous part must be wiped or it would end up in this
        // crop. The save and restore keep the clearing operator away from the drawing.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, kOriginX, kOriginY);
        // The current path is not covered by save and restore, so leftovers from the previous part
        // are dropped here.
        cairo_new_path(cr);
        def.draw(cr);
        cairo_restore(cr);
        const Crop c = OpaqueBounds(scratch.Surface());
        if (c.w == 0) continue;  // this look has nothing in the slot
        // One transparent pixel of margin keeps linear filtering from bleeding neighbours in.
        const int x = std::max(0, c.x - 1), y = std::max(0, c.y - 1);
        // A crop at 100 that is 50 wide becomes 99 to 151, or 52 wide. At the scratch's border the
        // margin is clamped away.
        const int w = std::min(kScratchW, c.x + c.w + 1) - x,
                  h = std::min(kScratchH, c.y + c.h + 1) - y;
        PartImage part;
        part.slot = def.slot;
        part.attachment = def.attachment;
        part.image = std::make_unique<Canvas>(w, h);
        // The negative offset moves the crop's corner to the new image's origin.
        cairo_set_source_surface(part.image->Cr(), scratch.Surface(), -x, -y);
        cairo_paint(part.image->Cr());
        const Affine& bone = world.at(boneOfSlot.at(def.slot));
        // Converts the bone's origin to pixels in the crop, flipping y. A bone at (10, 200) with a
        // crop at (300, 400) gives 360 + 10 - 300 = 70 and 640 - 200 - 400 = 40.
        part.pivotX = kOriginX + bone[4] - x;
        part.pivotY = kOriginY - bone[5] - y;
        // The bone's x axis gives its angle, negated because image y runs down: 90 degrees in the
        // world becomes -90 here.
        part.rotation = -std::atan2(bone[1], bone[0]) * 180.0 / std::numbers::pi;
        // The part owns its canvas through a unique pointer, so it has to be moved.
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace contentgen::art
