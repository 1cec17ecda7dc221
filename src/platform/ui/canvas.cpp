/*
 * Keeps a list of canvases, which constructors join and destructors leave, and answers questions
 * about the canvas hierarchy. Scale factor and camera are read from the outermost canvas, so a
 * nested canvas's own values are ignored there.
 */
#include "platform/ui/canvas.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sorting_layer.hpp"
#include "platform/ui/ui_raycaster.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::platform {
namespace {

// A function-local static is built on first use, so even a canvas constructed during static
// initialisation finds the list ready.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}

}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
    // Input hits the interface through the raycaster from now on.
    UiRaycaster::InstallOnce();
}
Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}

void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

// The walk goes on past the first canvas it meets: each one found higher up replaces root, so the
// last is the outermost.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* go = gameObject() ? gameObject()->ParentObject() : nullptr; go;
         go = go->ParentObject())
        if (auto* c = go->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->_scaleFactor;
}

Camera* Canvas::EffectiveCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = root->worldCamera.get();
    // An unset or inactive camera gives null, the same answer as an overlay.
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

void Canvas::ForceUpdateCanvases() {
    UiSystem::Rebuild();
}

}  // namespace lt::platform
