#pragma once
// A component that changes rectangles during layout: layout groups place their children,
// content size fitters size their own object.
namespace lt::platform {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Called top-down, width pass (axis 0) before height pass (axis 1).
    virtual void SetLayout(int axis) = 0;
};

}  // namespace lt::platform
