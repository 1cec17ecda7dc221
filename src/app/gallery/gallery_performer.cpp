/*
 * Switches a performer between playing and cleared: a drop or a tap fires an animator trigger,
 * rewrites the status text and logs the change.
 */
#include "app/gallery/gallery_performer.hpp"

#include "platform/log.hpp"
#include "platform/render/animator.hpp"
#include "platform/ui/text.hpp"

namespace lt::app {

namespace {
// The names must match the triggers of the controller that the scene gives the animator.
const int kActive = platform::Animator::StringToHash("Active");
const int kDeactive = platform::Animator::StringToHash("Deactive");
}  // namespace

void GalleryPerformer::Activate(const std::string& what) {
    // Animator and status text are both optional; a missing one is skipped.
    if (auto* a = GetComponent<platform::Animator>()) a->SetTrigger(kActive);
    if (auto* t = status.get()) t->text = "Playing: " + what;
    platform::Log::Info("Gallery: performer plays " + what);
}

void GalleryPerformer::OnPointerClick(platform::PointerEventData&) {
    if (auto* a = GetComponent<platform::Animator>()) a->SetTrigger(kDeactive);
    if (auto* t = status.get()) t->text = "Drop a track on me";
    platform::Log::Info("Gallery: performer cleared");
}

}  // namespace lt::app
