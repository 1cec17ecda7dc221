#pragma once
// Overrides the sizes its object reports to a layout group (values below 0 are left to the
// object's other components), or takes the object out of the layout.
#include "platform/component.hpp"
#include "platform/ui/layout_element_source.hpp"

namespace lt::platform {

class LayoutElement : public Component, public ILayoutElementSource {
public:
    bool ignoreLayoutFlag = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    void CalculateLayout(int axis, LayoutSizes& out) const override {
        out.min = axis == 0 ? minWidth : minHeight;
        out.preferred = axis == 0 ? preferredWidth : preferredHeight;
        out.flexible = axis == 0 ? flexibleWidth : flexibleHeight;
    }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignoreLayoutFlag; }
};

}  // namespace lt::platform
