/*
 * Builds one frame from world drawables and interface units and hands it to the frame cache.
 * RenderFrame rebuilds the interface, then for each camera gathers what it sees, sorts it and
 * records it in a draw list; units without a camera come last, on top. The cache draws the list
 * and reports whether anything changed. Results stay in function statics, which the Last...
 * accessors read until the next frame.
 */
#include "platform/ui/render_pipeline.hpp"

#include <algorithm>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/frame_cache.hpp"
#include "platform/render/graphics_device.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/world_drawable.hpp"
#include "platform/transform.hpp"
#include "platform/ui/text_cache.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::platform {

Color RenderPipeline::clearColor = Color::FromRgb(0x1d1a2f);

namespace {

// One of the two pointers is set; the draw loop tells the kinds apart by drawable.
struct Item {
    RenderOrder order;
    WorldDrawable* drawable = nullptr;
    const UiUnit* unit = nullptr;
};

Renderer::Stats& Last() {
    static Renderer::Stats stats;
    return stats;
}

// The force flag asks for one whole redraw and is cleared once a frame has used it.
struct Frames {
    FrameCache cache;
    bool changed = false;
    bool force = false;
};

Frames& F() {
    static Frames frames;
    return frames;
}

// Touching edges count as overlap, so bounds without width or height can still pass.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() &&
           b.yMin() <= a.yMax();
}

}  // namespace

const Renderer::Stats& RenderPipeline::LastStats() {
    return Last();
}

bool RenderPipeline::LastFrameChanged() {
    return F().changed;
}

const FrameCache::Counters& RenderPipeline::LastFrameCache() {
    return F().cache.last();
}

const std::vector<PixelBounds>& RenderPipeline::LastFrameDamage() {
    return F().cache.lastDamage();
}

void RenderPipeline::DrawNextFrameWhole() {
    F().force = true;
}

bool RenderPipeline::RenderFrame() {
    UiSystem::Rebuild();
    Renderer* renderer = GraphicsDevice::Current();
    // The interface is rebuilt even without a renderer, but the last results and a pending force
    // request stay as they were.
    if (!renderer) return false;
    static DrawList list;
    list.Reset(renderer->OutputHeight());
    renderer->stats() = {};
    renderer->BeginFrame();

    auto cameras = Camera::allCameras();
    // One clear colour serves the whole frame; only the first camera can replace the default.
    Color clear = clearColor;
    if (!cameras.empty() && cameras.front()->clearWithBackground)
        clear = cameras.front()->backgroundColor;

    std::vector<Item> items;
    for (Camera* cam : cameras) {
        items.clear();
        Affine2D toScreen = cam->WorldToScreenMatrix();
        // Opposite viewport corners give the visible world area; min and fabs keep it valid
        // whichever corner is lower.
        Vec3 lo = cam->ViewportToWorldPoint({0, 0, 0}), hi = cam->ViewportToWorldPoint({1, 1, 0});
        Rect view{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x),
                  std::fabs(hi.y - lo.y)};
        float camZ = cam->transform()->position().z;
        for (WorldDrawable* d : WorldDrawable::All()) {
            if (!d->isActiveAndEnabled() || d->IsDestroyRequested()) continue;
            int layer = d->gameObject()->layer;
            // The range is tested first because shifting by a negative count or by 32 or more is
            // undefined. Layer 5 tests bit 0x20 of the mask.
            if (layer < 0 || layer > 31 || !(cam->cullingMask & (1u << layer))) continue;
            Rect bounds;
            // A drawable that reports no bounds can't be culled, so it is kept.
            if (d->WorldBounds(bounds) && !Overlaps(bounds, view)) continue;
            items.push_back({d->SortOrder(d->transform()->position().z - camZ), d, nullptr});
        }
        for (const UiUnit& unit : UiSystem::Units())
            if (unit.camera == cam) items.push_back({unit.order, nullptr, &unit});
        // Stable, so items of equal order keep the order they were gathered in, world drawables
        // before interface units, and don't swap between frames.
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.order < b.order; });
        Rect vp{cam->viewportRect.x * static_cast<float>(Screen::width()),
                cam->viewportRect.y * static_cast<float>(Screen::height()),
                static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
        // A camera covering the full screen needs no clip; others confine their drawables to the
        // viewport in pixels.
        std::optional<Rect> clip;
        if (cam->viewportRect != Rect{0, 0, 1, 1}) clip = vp;
        for (const Item& item : items) {
            if (item.drawable)
                item.drawable->Draw(list, toScreen, clip);
            else
                UiSystem::DrawUnit(*item.unit, list);
        }
    }
    for (const UiUnit& unit : UiSystem::Units())
        if (!unit.camera) UiSystem::DrawUnit(unit, list);

    Frames& f = F();
    f.changed = f.cache.Draw(*renderer, list, clear, f.force);
    f.force = false;
    // Copied because the renderer's own counters are reset when the next frame starts.
    Last() = renderer->stats();
    TextCache::Trim();
    return true;
}

}  // namespace lt::platform
