#pragma once
// Places the interface once per pass: runs layout under every root canvas, then walks the
// canvases and records every graphic with where it lands on screen, its group alpha, its
// raycast and interaction flags and its clip. Input casts against this record and drawing
// draws from it, so each is one walk over a flat list.
//
// The frame rebuilds it before input is handled and before drawing; Canvas::ForceUpdateCanvases
// rebuilds on demand.
#include <optional>
#include <vector>

#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/render/render_order.hpp"
#include "platform/ui/graphic.hpp"

namespace lt::platform {

class Camera;
class Canvas;
class DrawList;
class RectTransform;

struct UiElement {
    Ref<Graphic> graphic;
    RectTransform* rect = nullptr;  // valid while `graphic` is
    UiDrawContext ctx;
    bool blocksRaycasts = true;  // no group above says otherwise
    bool ignoreRaycastLayer = false;
    bool drawn = true;  // a Mask's own graphic with showMaskGraphic false is not drawn
    Rect screenBounds;  // axis-aligned, clip applied
};

// A canvas that sorts on its own with the elements it draws, in drawing order.
struct UiUnit {
    Ref<Canvas> canvas;
    Camera* camera = nullptr;  // for camera-space canvases, else nullptr (overlay)
    RenderOrder order;
    std::vector<int> elements;  // indices into UiSystem::Elements()
};

class UiSystem {
public:
    static void Rebuild();
    static std::int64_t RebuildCount();

    static const std::vector<UiElement>& Elements();
    // Units of overlay canvases sorted bottom to top, then camera-space units (sorted among
    // themselves; the frame interleaves them with world drawables).
    static const std::vector<UiUnit>& Units();

    // Appends a unit's elements to a draw list.
    static void DrawUnit(const UiUnit& unit, DrawList& list);

    // Screen pixels of a point in an element's local space, through its canvas.
    static bool ScreenRectOf(const RectTransform* rt, Rect& out);
    // The canvas mapping from world space to screen pixels for an object under a canvas.
    static Affine2D WorldToScreenFor(const Canvas* canvas);

    // Drops the record (tests tearing a world down).
    static void Clear();
};

}  // namespace lt::platform
