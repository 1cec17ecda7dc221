#pragma once
// Children side by side, left to right.
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"

namespace lt::platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace lt::platform
