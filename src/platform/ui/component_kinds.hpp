#pragma once
// What an interface walk needs to know about a component, found once per component type: the
// per-frame walks over hundreds of objects then skip the casts that would fail (a failed
// dynamic_cast searches the whole class hierarchy, which was most of a frame's cost).
#include "platform/component.hpp"

namespace lt::platform {

class ComponentKinds {
public:
    enum : unsigned {
        Graphic = 1u << 0,
        CanvasGroup = 1u << 1,
        Canvas = 1u << 2,
        RectMask2D = 1u << 3,
        Mask = 1u << 4,
        LayoutSource = 1u << 5,      // ILayoutElementSource
        LayoutController = 1u << 6,  // ILayoutController
        ContentSizeFitter = 1u << 7,
    };
    static unsigned Of(const Component* component);
    // The component as T when it has `kind`, else nullptr (one cast, only when it succeeds).
    template <typename T>
    static T* As(Component* component, unsigned kind) {
        return (Of(component) & kind) ? dynamic_cast<T*>(component) : nullptr;
    }
};

}  // namespace lt::platform
