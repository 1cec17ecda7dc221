#pragma once
// Children one under the other, top to bottom.
#include "platform/ui/horizontal_or_vertical_layout_group.hpp"

namespace lt::platform {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace lt::platform
