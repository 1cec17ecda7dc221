#pragma once
// Base of the layout groups: padding around the children and where they sit when they do not
// fill the group (childAlignment).
#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/ui/layout_controller.hpp"
#include "platform/ui/layout_element_source.hpp"
#include "platform/ui/text_anchor.hpp"

namespace lt::platform {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElementSource, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    LayoutGroup();
    ~LayoutGroup() override;

protected:
    // Alignment along an axis: 0 (left/top), 0.5, 1 (right/bottom).
    float AlignmentOnAxis(int axis) const {
        return axis == 0 ? AnchorX(childAlignment) : AnchorYFromTop(childAlignment);
    }
    // Offset from the group's edge for content `requiredSpace` long (padding excluded).
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float RectSize(int axis) const;
};

}  // namespace lt::platform
