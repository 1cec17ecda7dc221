#include <vector>

#include "foundation/utils.hpp"
#include "platform/game_object.hpp"
#include "platform/input/event_system.hpp"
#include "platform/input/input.hpp"
#include "platform/render/layer_mask.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/scroll_rect.hpp"

namespace lt {

void Utils::SnapTo(platform::ScrollRect* scroller, platform::RectTransform* child, float duration,
                   float delay, std::function<void()> onComplete) {
    if (!scroller || !child || !scroller->content) {
        if (onComplete) onComplete();
        return;
    }
    platform::RectTransform* content = scroller->content.get();
    platform::Transform* view = scroller->transform();
    platform::Vec2 c = view->InverseTransformPoint(content->position()).xy();
    platform::Vec2 p = view->InverseTransformPoint(child->position()).xy();
    // An axis the view does not scroll keeps the content where it is: c there is the content's
    // place in the view, which equals its anchored position only when its anchors sit on the
    // view's origin, so taking it would shift a top-anchored list sideways.
    platform::Vec2 current = content->anchoredPosition();
    platform::Vec2 target{scroller->horizontal ? c.x - p.x : current.x,
                          scroller->vertical ? c.y - p.y : current.y};
    if (duration > 0) {
        platform::Ref<platform::RectTransform> ref(content);
        auto tween = platform::TweenManager::To(
            [ref] { return ref ? ref->anchoredPosition() : platform::Vec2{}; },
            [ref](platform::Vec2 v) {
                if (ref) ref->SetAnchoredPosition(v);
            },
            target, duration);
        tween.SetDelay(delay).SetTarget(content).SetLink(content->LifeToken());
        if (onComplete) tween.OnComplete(std::move(onComplete));
        return;
    }
    content->SetAnchoredPosition(target);
    if (onComplete) onComplete();
}

bool Utils::HasElementAtMousePos() {
    std::vector<platform::RaycastResult> hits;
    platform::Vec3 pointer = platform::Input::mousePosition();
    platform::EventSystem::current()->RaycastInterface(pointer.xy(), hits);
    int ignore = platform::LayerMask::NameToLayer("Ignore Raycast");
    std::erase_if(hits, [ignore](const platform::RaycastResult& r) {
        return !r.gameObject || r.gameObject->layer == ignore;
    });
    return !hits.empty();
}

}  // namespace lt
