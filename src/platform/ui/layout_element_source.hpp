#pragma once
// What a component says about the size it wants in a layout: minimum, preferred and flexible
// size along an axis (0 = width, 1 = height). A negative value says nothing; of several
// sources on one object the highest priority that says something wins.
namespace lt::platform {

struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;
};

class ILayoutElementSource {
public:
    virtual ~ILayoutElementSource() = default;
    virtual void CalculateLayout(int axis, LayoutSizes& out) const = 0;
    virtual int layoutPriority() const { return 0; }
    // True: the object takes no part in its parent's layout.
    virtual bool ignoreLayout() const { return false; }
};

}  // namespace lt::platform
