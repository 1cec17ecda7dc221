/*
 * Keeps a list of enabled cameras and converts points between world, viewport and screen space.
 * Each conversion goes through viewport space, so world to screen is two steps and the viewport
 * rectangle enters only in the screen step. The camera's position, its rotation about z,
 * orthographicSize and aspect decide the world step. OnEnable and OnDisable maintain the list that
 * main() and allCameras() search.
 */
#include "platform/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/render/screen.hpp"
#include "platform/transform.hpp"

namespace lt::platform {
namespace {

std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() {
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    // Entries whose reference has gone empty are swept out along with this camera.
    std::erase_if(Enabled(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

float Camera::aspect() const {
    // A set aspect wins only while positive; otherwise the shape of the camera's own viewport in
    // pixels decides, not that of the whole screen.
    if (_aspect > 0) return _aspect;
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

int Camera::pixelWidth() const {
    // At least one pixel, because ScreenToViewportPoint divides by this.
    return std::max(
        1, static_cast<int>(std::lround(viewportRect.width * static_cast<float>(Screen::width()))));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(viewportRect.height *
                                                    static_cast<float>(Screen::height()))));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec3 cam = transform()->position();
    // The negative angle undoes the camera's rotation. With the camera turned 90 degrees, a point
    // one unit above it gets lx = 1, ly = 0.
    float rad = -transform()->rotation() * 3.14159265358979f / 180.0f;
    float dx = world.x - cam.x, dy = world.y - cam.y;
    float lx = dx * std::cos(rad) - dy * std::sin(rad);
    float ly = dx * std::sin(rad) + dy * std::cos(rad);
    float halfH = std::max(orthographicSize, 1e-6f);
    float halfW = halfH * aspect();
    // The camera's centre maps to 0.5. With orthographicSize 5 and aspect 2, halfW is 10, so lx =
    // 5 gives 5 / 20 + 0.5 = 0.75.
    return {lx / (2 * halfW) + 0.5f, ly / (2 * halfH) + 0.5f, world.z - cam.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    Vec3 cam = transform()->position();
    float halfH = orthographicSize;
    float halfW = halfH * aspect();
    float lx = (v.x - 0.5f) * 2 * halfW;
    float ly = (v.y - 0.5f) * 2 * halfH;
    float rad = transform()->rotation() * 3.14159265358979f / 180.0f;
    return {cam.x + lx * std::cos(rad) - ly * std::sin(rad),
            cam.y + lx * std::sin(rad) + ly * std::cos(rad), cam.z + v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    float ox = viewportRect.x * static_cast<float>(Screen::width());
    float oy = viewportRect.y * static_cast<float>(Screen::height());
    return {(s.x - ox) / static_cast<float>(pixelWidth()),
            (s.y - oy) / static_cast<float>(pixelHeight()), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    float ox = viewportRect.x * static_cast<float>(Screen::width());
    float oy = viewportRect.y * static_cast<float>(Screen::height());
    return {ox + v.x * static_cast<float>(pixelWidth()),
            oy + v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(pixelHeight()) / (2 * std::max(orthographicSize, 1e-6f));
}

// With an unrotated camera at the origin, orthographicSize 5 and a 1280x720 screen, o is (640,
// 360) and ex is (712, 360), so a = 72 and b = 0.
Affine2D Camera::WorldToScreenMatrix() const {
    // Three points fix the affine map.
    Vec3 o = WorldToScreenPoint({0, 0, 0});
    Vec3 ex = WorldToScreenPoint({1, 0, 0});
    Vec3 ey = WorldToScreenPoint({0, 1, 0});
    Affine2D m;
    m.a = ex.x - o.x;
    m.b = ex.y - o.y;
    m.c = ey.x - o.x;
    m.d = ey.y - o.y;
    m.tx = o.x;
    m.ty = o.y;
    return m;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (auto& ref : Enabled()) {
        Camera* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // A tagged camera ends the search at once; the first usable one is only remembered, since
        // a tagged one may follow.
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& ref : Enabled())
        if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    // The sort must be stable so that cameras of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace lt::platform
