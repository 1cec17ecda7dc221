#pragma once
// The order in which things are drawn and hit: sorting layer, then order in layer; inside a
// sorting group the group's values decide first and the member's own values second; then the
// farther object first; then creation order. A later key draws over an earlier one.
#include <cstdint>
#include <tuple>

namespace lt::platform {

struct RenderOrder {
    int layer = 0;  // drawing position of the sorting layer (SortingLayer::GetLayerValueFromID)
    int order = 0;  // order in layer
    int innerLayer = 0;  // inside a sorting group: the member's own layer and order
    int innerOrder = 0;
    int kind = 0;        // at equal sorting: world renderers (0) under interface canvases (1)
    float distance = 0;  // from the camera; farther draws first
    std::int64_t serial = 0;

    bool operator<(const RenderOrder& o) const {
        return std::tie(layer, order, innerLayer, innerOrder, kind) <
                   std::tie(o.layer, o.order, o.innerLayer, o.innerOrder, o.kind) ||
               (std::tie(layer, order, innerLayer, innerOrder, kind) ==
                    std::tie(o.layer, o.order, o.innerLayer, o.innerOrder, o.kind) &&
                (distance > o.distance || (distance == o.distance && serial < o.serial)));
    }
};

}  // namespace lt::platform
