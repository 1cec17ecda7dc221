/*
 * Activates a button before its show animation and deactivates it after its hide animation, or
 * does either at once.
 */
#include "ui/zo_button.hpp"

#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "ui/button_anim.hpp"

namespace lt {

void ZOButton::Show(bool instant) {
    gameObject()->SetActive(true);
    if (!instant && buttonAnim)
        buttonAnim->ShowAnim({});
    else
        transform()->SetLocalScale(platform::Vec3::One());
}

void ZOButton::Hide(bool instant) {
    if (instant || !buttonAnim) {
        gameObject()->SetActive(false);
        return;
    }
    // The object may be gone when the animation completes, hence a Ref tested in the callback.
    platform::Ref<platform::GameObject> go(gameObject());
    buttonAnim->HideAnim([go] {
        if (go) go->SetActive(false);
    });
}

}  // namespace lt
