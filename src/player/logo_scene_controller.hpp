#pragma once
// The first scene: the logo for three seconds, a fade to black, then the scene that holds the
// persistent services.
#include "platform/component.hpp"
#include "platform/object.hpp"
#include "platform/ui/image.hpp"

namespace lt {

class LogoSceneController : public platform::Component {
public:
    platform::Ref<platform::Image> fade;

protected:
    void Start() override;
};

}  // namespace lt
