/*
 * Applies the measured minimum or preferred size to its own rectangle, one axis per call.
 */
#include "platform/ui/content_size_fitter.hpp"

#include "platform/transform.hpp"
#include "platform/ui/layout_utility.hpp"

namespace lt::platform {

// Paired with the decrement in the destructor, so the shared count covers disabled fitters too.
ContentSizeFitter::ContentSizeFitter() {
    ++LayoutUtility::ControllerCount();
}
ContentSizeFitter::~ContentSizeFitter() {
    --LayoutUtility::ControllerCount();
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    LayoutSizes s = LayoutUtility::GetSizes(rt, axis);
    float value = mode == FitMode::MinSize ? s.min : s.preferred;
    // Starting from the current size leaves the other axis as it was.
    Vec2 size = rt->rect().size();
    if (axis == 0)
        size.x = value;
    else
        size.y = value;
    rt->SetSize(size);
}

}  // namespace lt::platform
