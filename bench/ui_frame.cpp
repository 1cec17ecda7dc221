// Cost of one frame of the interface (input with a raycast, update, 300 running tweens, layout
// and headless drawing of 500 elements) as a ratio against an empty frame measured in the same
// run, plus the same frame without drawing (headless runs without screenshots).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input/event_system.hpp"
#include "platform/input/input.hpp"
#include "platform/render/graphics_device.hpp"
#include "platform/render/procedural_sprites.hpp"
#include "platform/scene_manager.hpp"
#include "platform/sdl/sdl_display.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/render_pipeline.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/ui/vertical_layout_group.hpp"
#include "run_times.hpp"

namespace lt::platform {
namespace {

// A headless world with the frame hooks the game installs.
class Frame {
public:
    // Engine, time and the registered scene are global state, so the resets come first and each
    // benchmark starts from the same world. The hooks come last and split a step into input,
    // tweens after the update, and drawing.
    explicit Frame(bool draw) {
        Engine::Reset();
        Time::Reset();
        SceneDefinition def;
        def.buildIndex = 0;
        def.name = "Bench";
        SceneManager::Register(def);
        SceneManager::LoadScene(0);
        SdlDisplayOptions o;
        o.headless = true;
        std::string error;
        _display = SdlDisplay::Open(o, &error);
        // A failed open is reported and not fatal: _display stays null, no graphics device is set,
        // and the hooks are installed all the same.
        if (!_display) std::fprintf(stderr, "no offscreen display: %s\n", error.c_str());
        // The device only borrows the renderer, which _display owns. With draw false no device is
        // set at all.
        if (draw && _display) GraphicsDevice::Set(&_display->renderer());
        _hooks[0] = Engine::AddHook(Engine::Phase::Input, [] {
            Input::ProcessQueue([](const InputEvent& e) { EventSystem::current()->Process(e); });
        });
        _hooks[1] = Engine::AddHook(Engine::Phase::AfterUpdate, [] {
            TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
        });
        // Both variants install a render hook. Without drawing it still calls UiSystem::Rebuild,
        // so the layout work stays in the measurement and only the drawing drops out.
        _hooks[2] = Engine::AddHook(Engine::Phase::Render, [draw] {
            if (draw)
                RenderPipeline::RenderFrame();
            else
                UiSystem::Rebuild();
        });
    }
    // Undoes the global set-up in the body, before the members are destroyed. The device pointer
    // is therefore cleared while _display still owns the renderer, and the hooks are removed by
    // their ids before the engine is reset.
    ~Frame() {
        for (int id : _hooks) Engine::RemoveHook(id);
        TweenManager::KillAll();
        Engine::Reset();
        UiSystem::Clear();
        GraphicsDevice::Set(nullptr);
    }
    void Step() {
        // The pointer moves every frame, so every frame casts against the interface.
        InputEvent e;
        e.type = InputEvent::Type::PointerMove;
        // x runs from 100 to 1099 in steps of one unit and then starts again at 100; y stays at
        // 300.
        e.position = {static_cast<float>(100 + (_n++ % 1000)), 300};
        Input::Enqueue(e);
        // A fixed step of 1/60 s, whatever the frame really took, so the tweens advance by the
        // same amount on a slow and on a fast machine.
        Engine::Step(1.0 / 60.0);
    }

private:
    std::unique_ptr<SdlDisplay> _display;
    int _hooks[3] = {};
    int _n = 0;
};

// 50 cards of 10 elements (a sliced panel, 6 icons, 2 texts, a filled ring) = 500 elements, and
// 300 tweens on their positions, colours and fills.
void BuildInterface() {
    // The two sprites are made once and shared by all the cards, so 500 elements need only these
    // two shapes.
    auto panel = ProceduralSprites::RoundedRect(24);
    auto disc = ProceduralSprites::Disc(48);
    Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    int tweens = 0;
    for (int c = 0; c < 50; ++c) {
        Image* card = DefaultControls::CreateImage("Card", canvas->transform(), panel,
                                                   Color::FromRgb(0xfff8ee));
        auto* rt = card->rectTransform();
        rt->SetAnchors({0, 1}, {0, 1});
        // Ten cards to a row: c % 10 is the column and the integer division c / 10 the row. Card
        // 23 is in column 3 of row 2, at x = 120 + 540 = 660 and y = -120 - 400 = -520.
        rt->SetAnchoredPosition({120.0f + 180.0f * (c % 10), -120.0f - 200.0f * (c / 10)});
        rt->SetSizeDelta({170, 190});
        card->gameObject()->AddComponent<Button>();
        auto* column = card->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->childForceExpandHeight = false;
        for (int i = 0; i < 6; ++i) {
            Image* icon = DefaultControls::CreateImage("Icon", card->transform(), disc,
                                                       Color::FromRgb(0xff6fb5));
            Ref<Image> ref(icon);
            // Each card offers seven tweens, six icons and a ring, which would make 350. The cap
            // is met inside card 42: cards 0 to 41 take 294 and its six icons the last 6, so its
            // ring and the cards after it stay still.
            if (tweens < 300) {
                ++tweens;
                // The closures hold a Ref and test it on each call, so a tween that outlives its
                // icon reads a default colour and writes nothing. The last argument grows from
                // 1.00 to 1.05 over the six icons, so they drift out of step.
                TweenManager::To([ref] { return ref ? ref->color : Color{}; },
                                 [ref](Color v) {
                                     if (ref) ref->color = v;
                                 },
                                 Color::FromRgb(0x3c9bf0), 1.0f + 0.01f * i)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetLink(icon->LifeToken());
            }
        }
        for (int i = 0; i < 2; ++i) {
            Text* t =
                DefaultControls::CreateText("Label", card->transform(), "Card " + std::to_string(c),
                                            28, Color::FromRgb(0x3d2b6b));
            t->rectTransform()->SetSizeDelta({150, 30});
        }
        Image* ring = DefaultControls::CreateImage("Ring", card->transform(), disc,
                                                   Color::FromRgb(0x3fcb6b), false);
        ring->type = Image::Type::Filled;
        Ref<Image> ringRef(ring);
        if (tweens < 300) {
            ++tweens;
            TweenManager::Virtual(0, 1, 2,
                                  [ringRef](float v) {
                                      if (ringRef) ringRef->fillAmount = v;
                                  })
                .SetLoops(-1)
                .SetLink(ring->LifeToken());
        }
    }
}

// The base of the ratios: the same hooks, pointer event and drawing, but a scene without the
// interface.
void BM_EmptyFrame(benchmark::State& state) {
    Frame frame(true);
    // Only this loop is timed. The library may call the function several times while it settles on
    // an iteration count, and each call builds and tears down its own Frame.
    for (auto _ : state) frame.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_Ui500Tweens300(benchmark::State& state) {
    Frame frame(true);
    BuildInterface();
    for (int i = 0; i < 10; ++i) frame.Step();  // text and textures made once
    for (auto _ : state) frame.Step();
}
BENCHMARK(BM_Ui500Tweens300)->Unit(benchmark::kMicrosecond);

void BM_Ui500Tweens300NoDrawing(benchmark::State& state) {
    Frame frame(false);
    BuildInterface();
    // Same warm-up as in the drawn variant, so the two timed loops start at the same point of the
    // tweens.
    for (int i = 0; i < 10; ++i) frame.Step();
    for (auto _ : state) frame.Step();
}
BENCHMARK(BM_Ui500Tweens300NoDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lt::platform

int main(int argc, char** argv) {
    lt::bench::RunTimes times;
    lt::bench::RunAll(&argc, argv, times);
    // These names must match the benchmark functions letter for letter, since BENCHMARK registers
    // a function under its own name. A ratio that is not above 0 is left out, and the exit code is
    // 0 whatever the ratios are.
    for (const char* busy : {"BM_Ui500Tweens300", "BM_Ui500Tweens300NoDrawing"})
        if (times.Ratio(busy, "BM_EmptyFrame") > 0)
            std::printf("ratio %s / BM_EmptyFrame = %.1f\n", busy,
                        times.Ratio(busy, "BM_EmptyFrame"));
    return 0;
}
