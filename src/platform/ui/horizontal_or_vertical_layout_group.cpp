/*
 * Measures and places children in a line along one axis and side by side in the same band on the
 * other. CalculateLayout reports what the group wants from its children's sizes, and SetLayout
 * divides the size the group really got, calling CalculateLayout again for the totals on the main
 * axis. Both get each child's figures from SizesOf, so measuring and placing agree. The group's
 * own rectangle must be settled for an axis before SetLayout runs on it.
 */
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"

#include <algorithm>

#include "platform/transform.hpp"
#include "platform/ui/layout_utility.hpp"

namespace lt::platform {

// A child whose size is not controlled counts its current size as both minimum and preferred, so
// it can't be squeezed. Force expand raises the flexible share to at least 1 and leaves a larger
// one alone.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform* child, int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s{};
    if (!control) {
        float size = axis == 0 ? child->rect().width : child->rect().height;
        s = {size, size, 0};
    } else {
        LayoutSizes l = LayoutUtility::GetSizes(child, axis);
        s = {l.min, std::max(l.min, l.preferred), l.flexible};
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis, LayoutSizes& out) const {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    // True on the cross axis: width for a column, height for a row. There the largest child
    // decides instead of the sum.
    bool alongOtherAxis = _vertical ^ (axis == 1);
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    auto children = LayoutUtility::LayoutChildren(rectTransform());
    for (auto* child : children) {
        ChildSizes s = SizesOf(child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds spacing after every child, so the last one comes off: three children of 50
    // with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    out.min = totalMin;
    out.preferred = std::max(totalMin, totalPreferred);
    out.flexible = totalFlexible;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    auto children = LayoutUtility::LayoutChildren(rectTransform());
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float size = RectSize(axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = _vertical ^ (axis == 1);
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();

    if (alongOtherAxis) {
        float inner = size - combinedPadding;
        for (auto* child : children) {
            ChildSizes s = SizesOf(child, axis);
            // In a group 200 wide with 20 of padding, a child preferring 120 gets 120, or the full
            // inner 180 if it is flexible.
            float required =
                std::clamp(inner, s.min, s.flexible > 0 ? size : std::max(s.min, s.preferred));
            float start = StartOffset(axis, required);
            if (control) {
                LayoutUtility::SetChildAlongAxis(child, axis, start, required);
            } else {
                float own = axis == 0 ? child->rect().width : child->rect().height;
                LayoutUtility::SetChildAlongAxis(child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }

    LayoutSizes total;
    CalculateLayout(axis, total);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    float surplus = size - total.preferred;
    // Without flexible children the whole block moves by the alignment; StartOffset adds the
    // padding itself, so it is taken out first. Otherwise a surplus of 100 over shares 1 and 3
    // gives 25 and 75.
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = StartOffset(axis, total.preferred - combinedPadding);
        else if (total.flexible > 0)
            flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Between minimum and preferred all children shrink by the same fraction: size 250 with totals
    // 200 and 300 gives 0.5. The test avoids dividing by zero.
    if (total.min != total.preferred)
        minMaxLerp = Clamp01((size - total.min) / (total.preferred - total.min));
    for (auto* child : children) {
        ChildSizes s = SizesOf(child, axis);
        float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            LayoutUtility::SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->rect().width : child->rect().height;
            LayoutUtility::SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, which may differ when it is not
        // controlled.
        pos += childSize + spacing;
    }
}

}  // namespace lt::platform
