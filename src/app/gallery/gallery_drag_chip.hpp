#pragma once
// A track chip of the gallery: drag it onto the performer; it follows the pointer and slides
// back home when let go.
#include <string>

#include "platform/component.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/math.hpp"

namespace lt::app {

class GalleryDragChip : public platform::Component,
                        public platform::IBeginDragHandler,
                        public platform::IDragHandler,
                        public platform::IEndDragHandler {
public:
    std::string trackName = "Beat";

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

private:
    platform::Vec2 _home;
    platform::Vec2 _grab;  // pointer offset from the chip's position when the drag began
};

}  // namespace lt::app
