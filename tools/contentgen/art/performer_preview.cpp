/*
 * Turns a skeleton file plus a list of poses into pixels with cairo. The skeleton is parsed once
 * and handed to the drawing routine for each pose, which finds the skin and the optional
 * animation, loads that skin's atlas page and poses the bones. It then walks the slots in file
 * order, so later slots paint over earlier ones. Nothing is kept between calls, so each performer
 * drawn reads its page from disk again.
 */
#include "performer_preview.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>

#include "canvas.hpp"
#include "paint.hpp"

namespace contentgen::art {

namespace {

struct PageDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Page = std::unique_ptr<cairo_surface_t, PageDeleter>;

Page LoadPage(const std::filesystem::path& file) {
    // Cairo reports a failed load through an error surface, not a null pointer, so the status must
    // be checked. The surface is owned before the check, so it is also freed when this throws.
    Page page(cairo_image_surface_create_from_png(file.string().c_str()));
    if (cairo_surface_status(page.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read atlas page " + file.string());
    return page;
}

}  // namespace

SkeletonData ReadSkeletonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    try {
        return SkeletonFromJson(nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& e) {
        // Puts the file name in front of JSON errors, both from parsing and from reading the
        // fields; exceptions of other types pass through unchanged.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

void DrawPerformer(cairo_t* cr, const SkeletonData& data, const std::filesystem::path& skeletonDir,
                   const PerformerPose& pose, double x, double y, double scale) {
    auto skinIt = data.skins.find(pose.skin);
    if (skinIt == data.skins.end()) throw std::runtime_error("no skin " + pose.skin);
    const Skin& skin = skinIt->second;
    const Animation* animation = nullptr;
    if (!pose.animation.empty()) {
        auto it = data.animations.find(pose.animation);
        if (it == data.animations.end()) throw std::runtime_error("no animation " + pose.animation);
        animation = &it->second;
    }
    const Page page = LoadPage(skeletonDir / skin.atlas);
    const auto world = PoseBones(data, animation, pose.time);
    // Flips y, since the skeleton counts upwards and the canvas downwards. With scale 0.5 and the
    // origin at (150, 342), the world point (0, 100) lands on (150, 292).
    const Affine screen{scale, 0, 0, -scale, x, y};
    for (const Slot& slot : data.slots) {
        std::optional<std::string> attachment = slot.attachment;
        std::array<double, 4> color = slot.color;
        if (animation) {
            if (auto it = animation->slots.find(slot.name); it != animation->slots.end()) {
                attachment = Sample(it->second.attachment, pose.time, attachment);
                color = Sample(it->second.color, pose.time, color);
            }
        }
        if (!attachment) continue;
        auto perSlot = skin.attachments.find(slot.name);
        // A skin need not fill every slot: a slot or attachment it lacks is skipped without an
        // error.
        if (perSlot == skin.attachments.end()) continue;
        auto regionIt = perSlot->second.find(*attachment);
        if (regionIt == perSlot->second.end()) continue;
        const RegionAttachment& r = regionIt->second;
        const double a = r.rotation * std::numbers::pi / 180.0;
        const Affine place{std::cos(a), std::sin(a), -std::sin(a),
                           std::cos(a), r.offsetX,   r.offsetY};
        // Moves the pivot pixel to the attachment's origin: pixel (pivotX, pivotY) becomes (0, 0),
        // and the top left pixel becomes (-pivotX, pivotY).
        const Affine image{1,  0,         0,
                           -1, -r.pivotX, r.pivotY};  // region pixels (y down) to attachment space
        const Affine m = Multiply(Multiply(Multiply(screen, world.at(slot.bone)), place), image);
        SavedState s(cr);
        cairo_matrix_t matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
        cairo_transform(cr, &matrix);
        // The page holds other regions too, so the clip stops them from showing. Shifting the page
        // by (-r.x, -r.y) then puts this region's corner at the origin.
        cairo_rectangle(cr, 0, 0, r.w, r.h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, page.get(), -r.x, -r.y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        // The preview honours the slot's alpha; colour tints are left to the game's renderer.
        cairo_paint_with_alpha(cr, std::clamp(color[3], 0.0, 1.0));
    }
}

void WritePerformerLineup(const std::filesystem::path& skeletonFile,
                          const std::vector<PerformerPose>& poses, const std::filesystem::path& png,
                          int cellWidth, int height) {
    const SkeletonData data = ReadSkeletonFile(skeletonFile);
    const int width = cellWidth * static_cast<int>(std::max<size_t>(1, poses.size()));
    Canvas canvas(width, height);
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, width, height);
    GradientFill(cr, Hex(0x8fd3ff), Hex(0xd9f1ff), 0, height * 0.78);
    cairo_rectangle(cr, 0, height * 0.78, width, height * 0.22);
    GradientFill(cr, Hex(0xb58ce8), Hex(0x8c63c9), height * 0.78, height);
    // Fits 460 units into the part above the floor line. At the default height of 380 this is
    // about 0.64 pixels per unit, so a 430-unit figure takes about 277 pixels and, standing at
    // 342, ends near 65.
    const double scale = height * 0.78 / 460.0;
    for (size_t i = 0; i < poses.size(); ++i)
        DrawPerformer(cr, data, skeletonFile.parent_path(), poses[i], cellWidth * (i + 0.5),
                      height * 0.9, scale);
    canvas.WritePng(png);
}

}  // namespace contentgen::art
