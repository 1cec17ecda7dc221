#include "app/scenes/main_scene.hpp"

#include <algorithm>

#include "app/scenes/scene_camera.hpp"
#include "platform/game_object.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace lt::app {

using namespace lt::platform;

namespace {

constexpr float kOrthographicSize = 5.4f;
constexpr const char* kBackdrop = "backgrounds/album_lofi_1.png";

}  // namespace

std::vector<std::function<void()>> PreloadMainScene() {
    return {[] { Assets::Preload(kBackdrop); }};
}

void BuildMainScene(Scene&) {
    CreateSceneCamera(Color::FromRgb(0x1d1a2f), kOrthographicSize);

    auto* backdrop = GameObject::Create("Backdrop");
    auto* picture = backdrop->AddComponent<SpriteRenderer>();
    picture->sprite = Assets::LoadSprite(kBackdrop);
    picture->sortingOrder = -100;
    if (picture->sprite) {
        // Cover the whole view, also on screens wider or taller than the picture.
        Vec2 size = picture->sprite->WorldSize();
        float viewHeight = 2 * kOrthographicSize;
        float viewWidth =
            viewHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
        float scale = std::max({viewWidth / size.x, viewHeight / size.y, 1.0f});
        backdrop->transform()->SetLocalScale({scale, scale, 1});
    }
}

}  // namespace lt::app
