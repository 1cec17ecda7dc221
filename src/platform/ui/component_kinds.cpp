/*
 * Caches a bit mask for each concrete component type. The first call for a type runs the eight
 * casts, and later calls are one map lookup.
 */
#include "platform/ui/component_kinds.hpp"

#include <typeinfo>
#include <unordered_map>

#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_controller.hpp"
#include "platform/ui/layout_element_source.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_mask_2d.hpp"

namespace lt::platform {

unsigned ComponentKinds::Of(const Component* c) {
    static std::unordered_map<const std::type_info*, unsigned> kinds;  // main thread only
    // Dereferencing yields the dynamic type, not Component; a null pointer would throw
    // std::bad_typeid.
    const std::type_info* type = &typeid(*c);
    auto it = kinds.find(type);
    if (it != kinds.end()) return it->second;
    unsigned k = 0;
    // The platform:: prefix is needed because the enumerators of the same name hide the classes
    // here. Bits add up: a Graphic also implements ILayoutElementSource, so it carries at least 1
    // | 32 = 33.
    if (dynamic_cast<const platform::Graphic*>(c)) k |= Graphic;
    if (dynamic_cast<const platform::CanvasGroup*>(c)) k |= CanvasGroup;
    if (dynamic_cast<const platform::Canvas*>(c)) k |= Canvas;
    if (dynamic_cast<const platform::RectMask2D*>(c)) k |= RectMask2D;
    if (dynamic_cast<const platform::Mask*>(c)) k |= Mask;
    if (dynamic_cast<const ILayoutElementSource*>(c)) k |= LayoutSource;
    if (dynamic_cast<const ILayoutController*>(c)) k |= LayoutController;
    if (dynamic_cast<const platform::ContentSizeFitter*>(c)) k |= ContentSizeFitter;
    kinds.emplace(type, k);
    return k;
}

}  // namespace lt::platform
