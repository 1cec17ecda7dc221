#pragma once
// Clips the children of its object to the object's rectangle, like RectMask2D; the graphic on
// the object itself is drawn only with showMaskGraphic. (Clipping follows the rectangle, not
// the shape of the graphic: a rounded mask clips square corners.)
#include "platform/component.hpp"

namespace lt::platform {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace lt::platform
