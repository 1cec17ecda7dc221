#pragma once
// Reads the sizes an object wants from its layout sources (images, texts, layout groups,
// layout elements) and runs layout over a tree: first every width (sizes bottom-up, placement
// top-down), then every height, so wrapped texts know their width before their height counts.
#include <vector>

#include "platform/ui/layout_element_source.hpp"

namespace lt::platform {

class RectTransform;

class LayoutUtility {
public:
    // min and preferred (>= min) and flexible (>= 0) along an axis; sources that say nothing
    // count as 0.
    static LayoutSizes GetSizes(const RectTransform* rt, int axis);
    static float GetMinSize(const RectTransform* rt, int axis) { return GetSizes(rt, axis).min; }
    static float GetPreferredSize(const RectTransform* rt, int axis) {
        return GetSizes(rt, axis).preferred;
    }
    static float GetFlexibleSize(const RectTransform* rt, int axis) {
        return GetSizes(rt, axis).flexible;
    }
    static bool IgnoresLayout(const RectTransform* rt);

    // The active children that take part in a layout, in order.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform* parent);

    // Live layout groups and fitters; layout is skipped while there are none.
    static int& ControllerCount();
    // Lays out the tree under `root` (both axes); `pixelScale` is its canvas's screen pixels per
    // unit (texts measure at the size they are drawn).
    static void Run(RectTransform* root, float pixelScale = 1);
    // The scale of the layout running now, 0 outside Run.
    static float CurrentPixelScale();
    // Places a child along an axis of its parent: `position` from the parent's left (x) or top
    // (y) edge; size < 0 keeps the child's size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float position, float size = -1);
};

}  // namespace lt::platform
