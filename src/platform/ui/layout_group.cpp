/*
 * Counts live layout groups and does the alignment arithmetic they share.
 */
#include "platform/ui/layout_group.hpp"

#include "platform/transform.hpp"
#include "platform/ui/layout_utility.hpp"

namespace lt::platform {

LayoutGroup::LayoutGroup() {
    ++LayoutUtility::ControllerCount();
}
LayoutGroup::~LayoutGroup() {
    --LayoutUtility::ControllerCount();
}

float LayoutGroup::RectSize(int axis) const {
    auto* rt = rectTransform();
    if (!rt) return 0;
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

// With size 200, padding 10 on both sides, content 100 and centred alignment, the surplus of 80
// gives 10 + 40 = 50. Content that is too long has a negative surplus and overflows according to
// the alignment.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float surplus = RectSize(axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

}  // namespace lt::platform
