/*
 * Creates the tagged main camera that a scene looks through.
 */
#include "app/scenes/scene_camera.hpp"

#include "platform/game_object.hpp"
#include "platform/render/camera.hpp"

namespace lt::app {

platform::Camera* CreateSceneCamera(platform::Color background, float orthographicSize) {
    auto* go = platform::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<platform::Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = background;
    // Moved back along z, so that objects placed at z = 0 lie in front of the camera.
    go->transform()->SetLocalPosition({0, 0, -10});
    return camera;
}

}  // namespace lt::app
