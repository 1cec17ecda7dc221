#pragma once
// A world object of the gallery: a little performer on the stage. A chip dropped on it makes it
// pop in ("Active"); tapping it plays its leave motion ("Deactive").
#include "platform/component.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class Text;
}

namespace lt::app {

class GalleryPerformer : public platform::Component, public platform::IPointerClickHandler {
public:
    platform::Ref<platform::Text> status;

    void Activate(const std::string& what);
    void OnPointerClick(platform::PointerEventData& eventData) override;
};

}  // namespace lt::app
