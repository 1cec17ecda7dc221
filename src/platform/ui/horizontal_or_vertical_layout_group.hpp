#pragma once
// Children in a row or a column with `spacing` between them. With childControlWidth/Height
// the group sizes its children from what they want (min, preferred, then flexible shares of
// the rest); childForceExpand makes every child take a share of the leftover space.
#include "platform/ui/layout_group.hpp"

namespace lt::platform {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    void CalculateLayout(int axis, LayoutSizes& out) const override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const RectTransform* child, int axis) const;
    bool _vertical;
};

}  // namespace lt::platform
