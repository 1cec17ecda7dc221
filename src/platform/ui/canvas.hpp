#pragma once
// The root of a piece of interface. A root canvas covers the screen: its RectTransform is sized
// to the screen (divided by the scale factor its CanvasScaler sets). Screen-space overlay
// canvases draw over the world, sorted among themselves; screen-space camera canvases sort with
// the world's renderers of their camera by sorting layer and order (so sprites can be lifted
// above an interface layer), and their elements live in that camera's world space.
//
// A nested canvas draws as part of its parent unless overrideSorting gives it its own place.
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.hpp"
#include "platform/object.hpp"

namespace lt::platform {

class Camera;

class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Camera of a ScreenSpaceCamera canvas; without one it draws as an overlay.
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;

    Canvas();
    ~Canvas() override;

    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    bool isRootCanvas() const;
    // The outermost canvas at or above this one (a disabled canvas hides the canvases inside it).
    Canvas* rootCanvas() const;
    // Canvas units to screen pixels (set on the root by its CanvasScaler).
    float scaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0 ? factor : 1; }
    // Whether the canvas sorts on its own (a root, or a nested canvas with overrideSorting).
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // The camera a root canvas maps through, or nullptr for an overlay.
    Camera* EffectiveCamera() const;

    // Every canvas in creation order (inactive ones included).
    static const std::vector<Canvas*>& All();
    // Runs layout and places every element now (the frame does it before input and drawing).
    static void ForceUpdateCanvases();

private:
    float _scaleFactor = 1;
};

}  // namespace lt::platform
