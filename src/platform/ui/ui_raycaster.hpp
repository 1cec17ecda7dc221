#pragma once
// The UI system's side of input's interface raycaster: every canvas installs it when made.
#include "platform/input/interface_raycaster.hpp"

namespace lt::platform {

class UiRaycaster : public InterfaceRaycaster {
public:
    void Rebuild() override;
    void Collect(Vec2 p, std::vector<RaycastResult>& overlays,
                 std::vector<InterfaceHit>& camera) override;
    std::optional<bool> ScreenRectOf(const GameObject* object, Rect& out) override;

    // Installs the one instance (idempotent).
    static void InstallOnce();
};

}  // namespace lt::platform
