#pragma once
// A headless world with the interface wired as in the game: input events go through the event
// system in the input phase, tweens move after Update, layout runs each frame. Helpers build
// canvases and rectangles and act with the pointer (screen pixels, origin lower left).
#include <string>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input/event_system.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_target.hpp"
#include "platform/object_path.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/screen.hpp"
#include "platform/sdl/sdl_font_rasterizer.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/world_fixture.hpp"

namespace lt::testing {

class UiFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Screen::SetSize(1280, 720);
        platform::Input::Reset();
        platform::EventSystem::current()->Reset();
        platform::TweenManager::KillAll();
        platform::SdlFontRasterizer::Install();
        _input = platform::Engine::AddHook(platform::Engine::Phase::Input, [] {
            platform::Input::ProcessQueue([](const platform::InputEvent& e) {
                platform::EventSystem::current()->Process(e);
            });
        });
        _tweens = platform::Engine::AddHook(platform::Engine::Phase::AfterUpdate, [] {
            platform::TweenManager::Update(platform::Time::deltaTime(),
                                           platform::Time::unscaledDeltaTime());
        });
        _layout = platform::Engine::AddHook(platform::Engine::Phase::Render,
                                            [] { platform::UiSystem::Rebuild(); });
    }
    void TearDown() override {
        platform::Engine::RemoveHook(_input);
        platform::Engine::RemoveHook(_tweens);
        platform::Engine::RemoveHook(_layout);
        platform::TweenManager::KillAll();
        platform::UiSystem::Clear();
        platform::Input::Reset();
        platform::EventSystem::current()->Reset();
        WorldFixture::TearDown();
    }

    // An overlay canvas at 1:1 pixels (no scaler) unless `scaled`.
    platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                                 bool scaled = false) {
        auto* go = platform::GameObject::Create(name, true);
        auto* canvas = go->AddComponent<platform::Canvas>();
        canvas->sortingOrder = sortingOrder;
        if (scaled) go->AddComponent<platform::CanvasScaler>();
        return canvas;
    }
    // A rectangle at (x, y) from the parent's lower-left corner, w x h.
    static platform::RectTransform* MakeRect(const std::string& name, platform::Transform* parent,
                                             float x, float y, float w, float h) {
        auto* go = platform::GameObject::Create(name, parent, true);
        auto* rt = static_cast<platform::RectTransform*>(go->transform());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return rt;
    }
    static platform::Image* MakeImage(const std::string& name, platform::Transform* parent, float x,
                                      float y, float w, float h) {
        return MakeRect(name, parent, x, y, w, h)->gameObject()->AddComponent<platform::Image>();
    }

    static void Send(platform::InputEvent::Type type, platform::Vec2 p) {
        platform::InputEvent e;
        e.type = type;
        e.position = p;
        platform::Input::Enqueue(e);
    }
    void Down(platform::Vec2 p) { Send(platform::InputEvent::Type::PointerDown, p), Step(); }
    void MoveTo(platform::Vec2 p) { Send(platform::InputEvent::Type::PointerMove, p), Step(); }
    void Up(platform::Vec2 p) { Send(platform::InputEvent::Type::PointerUp, p), Step(); }
    void Tap(platform::Vec2 p) {
        Down(p);
        Up(p);
    }
    // Down, moves in `steps` frames, up.
    void Drag(platform::Vec2 from, platform::Vec2 to, int steps = 5) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(platform::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        Up(to);
    }
    // Taps the object a PATH names at its centre; fails the test when it cannot be reached.
    void TapPath(const std::string& path) {
        platform::UiSystem::Rebuild();
        platform::GameObject* go = platform::ObjectPath::Find(path);
        ASSERT_NE(go, nullptr) << "no object at " << path;
        platform::Vec2 p;
        ASSERT_TRUE(platform::PointerTarget::ScreenPointOf(go, p)) << path;
        std::string error;
        ASSERT_TRUE(platform::PointerTarget::Reaches(go, p, error)) << path << ": " << error;
        Tap(p);
    }
    // The topmost object under a screen point (interface and world).
    static platform::GameObject* TopAt(platform::Vec2 p) {
        std::vector<platform::RaycastResult> hits;
        platform::EventSystem::current()->InvalidateLayout();
        platform::EventSystem::current()->RaycastAll(p, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }

private:
    int _input = 0, _tweens = 0, _layout = 0;
};

}  // namespace lt::testing
