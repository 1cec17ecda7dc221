/*
 * Climbs from the object through its parents until an enabled group decides; running out of
 * parents, or passing null, allows interaction.
 */
#include "platform/ui/canvas_group.hpp"

#include "platform/game_object.hpp"

namespace lt::platform {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* go = object; go; go = go->ParentObject()) {
        for (auto* g : go->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Tested before ignoreParentGroups, so a group that ignores its parents can still
            // block by itself.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace lt::platform
