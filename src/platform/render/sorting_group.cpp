/*
 * Stores the group's sorting layer as an id, translated by SortingLayer, and finds the group that
 * governs an object.
 */
#include "platform/render/sorting_group.hpp"

#include "platform/game_object.hpp"
#include "platform/render/sorting_layer.hpp"

namespace lt::platform {

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}

void SortingGroup::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

SortingGroup* SortingGroup::Outermost(const GameObject* object) {
    SortingGroup* found = nullptr;
    // The walk goes on to the root, so a higher enabled group replaces a nearer one.
    for (const GameObject* go = object; go; go = go->ParentObject())
        if (auto* g = go->GetComponent<SortingGroup>(); g && g->enabled()) found = g;
    return found;
}

}  // namespace lt::platform
