#pragma once
// The first scene: the logo for three seconds, a fade to black, then the scene that holds the
// persistent services.
#include "platform/audio/sound_event_id.hpp"
#include "platform/component.hpp"
#include "platform/object.hpp"
#include "platform/ui/image.hpp"

namespace lt {

class LogoSceneController : public platform::Component {
public:
    platform::Ref<platform::Image> fade;
    // A short sting as the logo appears (the empty id plays nothing).
    platform::SoundEventId logoSound;

protected:
    void Start() override;
};

}  // namespace lt
