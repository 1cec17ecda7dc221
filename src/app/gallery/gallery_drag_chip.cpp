/*
 * Lets a chip follow the pointer, offers its track to a performer under the release point and
 * slides the chip home. Begin stores the home and the grab offset, which the drag and end handlers
 * then use, so they rely on it having run first.
 */
#include "app/gallery/gallery_drag_chip.hpp"

#include "app/gallery/gallery_performer.hpp"
#include "platform/game_object.hpp"
#include "platform/input/collider_2d.hpp"
#include "platform/input/physics_2d.hpp"
#include "platform/input/pointer_event_data.hpp"
#include "platform/render/camera.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/rect_transform_utility.hpp"

namespace lt::app {

using platform::RectTransform;
using platform::Vec2;

namespace {
// Converts a screen point into the parent's space, the space in which the chip's local position is
// given.
Vec2 LocalInParent(RectTransform* rt, Vec2 screen) {
    Vec2 local;
    if (auto* parent = dynamic_cast<RectTransform*>(rt->parent()))
        platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen, local);
    return local;
}
}  // namespace

void GalleryDragChip::OnBeginDrag(platform::PointerEventData& e) {
    RectTransform* rt = rectTransform();
    // A slide home that is still running would go on writing the position and pull against the
    // pointer.
    platform::TweenManager::KillByTarget(rt);
    _home = rt->anchoredPosition();
    // Pressed at (130, 40) with the chip at (100, 30), the offset is (30, 10). A pointer at (200,
    // 90) then puts the chip at (170, 80), so it does not jump to the pointer.
    _grab = LocalInParent(rt, e.pressPosition) - rt->localPosition().xy();
    rt->SetAsLastSibling();
}

void GalleryDragChip::OnDrag(platform::PointerEventData& e) {
    RectTransform* rt = rectTransform();
    Vec2 local = LocalInParent(rt, e.position) - _grab;
    rt->SetLocalPosition({local.x, local.y, 0});
}

void GalleryDragChip::OnEndDrag(platform::PointerEventData& e) {
    // The performer is a world object, so the screen point goes through the camera to a physics
    // query. Without a camera or a hit, the chip just slides home.
    if (platform::Camera* cam = platform::Camera::main()) {
        platform::Vec3 world = cam->ScreenToWorldPoint({e.position.x, e.position.y, 0});
        if (platform::Collider2D* hit = platform::Physics2D::OverlapPoint(world.xy()))
            if (auto* performer = hit->GetComponent<GalleryPerformer>())
                performer->Activate(trackName);
    }
    RectTransform* rt = rectTransform();
    // The tween runs on after this method returns, so its callbacks test the reference before they
    // touch the chip.
    platform::Ref<RectTransform> ref(rt);
    platform::TweenManager::To([ref] { return ref ? ref->anchoredPosition() : Vec2{}; },
                               [ref](Vec2 v) {
                                   if (ref) ref->SetAnchoredPosition(v);
                               },
                               _home, 0.35f)
        .SetEase(platform::Ease::OutBack)
        .SetTarget(rt)
        .SetLink(rt->LifeToken());
}

}  // namespace lt::app
