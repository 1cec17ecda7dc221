#pragma once
// Applies to everything under its object: alpha multiplies their colour; interactable false
// makes their buttons, toggles and sliders inert; blocksRaycasts false lets the pointer pass
// through them. A fully transparent group (alpha 0) is not hit either. ignoreParentGroups
// starts afresh from this group.
#include "platform/render/group_alpha.hpp"

namespace lt::platform {

class CanvasGroup : public GroupAlpha {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups at and above `object` let its widgets be used.
    static bool AllowsInteraction(const GameObject* object);
};

}  // namespace lt::platform
