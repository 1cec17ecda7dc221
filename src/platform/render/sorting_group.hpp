#pragma once
// Makes the renderers under one object sort as a unit: the group's sorting layer and order
// place the whole group, and the members sort among themselves by their own values.
#include <string>
#include <string_view>

#include "platform/component.hpp"

namespace lt::platform {

class SortingGroup : public Component {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    // The outermost active, enabled group at or above `object`, or nullptr.
    static SortingGroup* Outermost(const GameObject* object);
};

}  // namespace lt::platform
