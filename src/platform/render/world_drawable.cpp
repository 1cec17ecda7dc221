/*
 * Keeps a registry of live drawables and works out where each one sorts. The constructor adds a
 * drawable and the destructor removes it, so All holds no dead pointers, but creating or
 * destroying one while looping over All invalidates the loop.
 */
#include "platform/render/world_drawable.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sorting_layer.hpp"

namespace lt::platform {
namespace {

std::vector<WorldDrawable*>& Registry() {
    // Built on first use, so it exists before the first drawable registers, whatever the order of
    // static initialisation.
    static std::vector<WorldDrawable*> all;
    return all;
}

}  // namespace

std::string WorldDrawable::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}

void WorldDrawable::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

RenderOrder WorldDrawable::SortOrder(float distance) const {
    RenderOrder o;
    int own = SortingLayer::GetLayerValueFromID(sortingLayerID);
    if (SortingGroup* group = SortingGroup::Outermost(gameObject())) {
        o.layer = SortingLayer::GetLayerValueFromID(group->sortingLayerID);
        o.order = group->sortingOrder;
        // The group's layer and order take the outer fields; the drawable's own move to the inner
        // ones.
        o.innerLayer = own;
        o.innerOrder = sortingOrder;
        o.serial = group->GetInstanceID();  // members stay together
        o.distance = 0;
    } else {
        o.layer = own;
        o.order = sortingOrder;
        o.distance = distance;
        o.serial = GetInstanceID();
    }
    return o;
}

const std::vector<WorldDrawable*>& WorldDrawable::All() {
    return Registry();
}

WorldDrawable::WorldDrawable() {
    Registry().push_back(this);
}

WorldDrawable::~WorldDrawable() {
    std::erase(Registry(), this);
}

}  // namespace lt::platform
