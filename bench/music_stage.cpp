// Cost of the music stage per frame: seven generated performers (four dressed and playing their
// sound animations on the beat, three idling) with the beat clock ticking, as a ratio against an
// empty frame; the cost of turning the seven skeletons into triangles for drawing, as a ratio
// against the same number of plain sprites; and the stage drawn by the software renderer into a
// 1280x720 offscreen target, as a ratio against a full-screen clear of that target. The pictures
// are the generated content's, decoded as the game decodes them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "music/stage_builder.hpp"
#include "platform/engine.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/graphics_device.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene_manager.hpp"
#include "platform/sdl/sdl_display.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/time.hpp"
#include "platform/ui/render_pipeline.hpp"
#include "run_times.hpp"

namespace {

using namespace lt;

void FreshWorld() {
    platform::Engine::Reset();
    platform::Time::Reset();
    for (int i = 0; i < 5; ++i) {
        platform::SceneDefinition def;
        def.buildIndex = i;
        def.name = "Bench" + std::to_string(i);
        platform::SceneManager::Register(def);
    }
    platform::SceneManager::LoadScene(3);
}

// The stage playing: the clock started by the first track, every beat to every performer.
Stage PlayingStage() {
    FreshWorld();
    const ContentDatabase* content = ConfigManager::Instance()->Database();
    if (!content) {
        std::fprintf(stderr, "no generated content to build the stage from\n");
        std::exit(1);
    }
    const AlbumConfig& album = content->Albums().albumConfigs.front();
    Stage stage = StageBuilder::Build(StageSettings::FromContent(*content), &album);
    for (PlayableCharacter* p : stage.characters) p->Init();
    stage.metronome->onTick.AddListener(&stage, 1, [characters = stage.characters](int beat) {
        for (PlayableCharacter* p : characters) p->OnMetronomeTick(beat);
    });
    for (int seat : {1, 2, 4, 5})
        stage.characters[static_cast<std::size_t>(seat)]->SetTrack(
            album.tracks[static_cast<std::size_t>(seat)]);
    stage.metronome->StartTicking(1);
    for (int i = 0; i < 120; ++i) platform::Engine::Step(1.0 / 60);  // past the enter motions
    return stage;
}

void BM_EmptyFrame(benchmark::State& state) {
    FreshWorld();
    for (auto _ : state) platform::Engine::Step(1.0 / 60);
    platform::Engine::Reset();
}

void BM_StageFrame(benchmark::State& state) {
    PlayingStage();
    for (auto _ : state) platform::Engine::Step(1.0 / 60);
    platform::Engine::Reset();
}

void BM_SpriteTriangles(benchmark::State& state) {
    Stage stage = PlayingStage();
    std::vector<platform::SpriteRenderer*> sprites;
    for (PlayableCharacter* p : stage.characters) sprites.push_back(p->shadow.get());
    platform::DrawList list;
    const platform::Affine2D toScreen = platform::Affine2D::TRS({640, 360, 0}, 0, {100, 100, 1});
    for (auto _ : state) {
        list.Reset(720);
        for (platform::SpriteRenderer* s : sprites) s->Draw(list, toScreen, std::nullopt);
        benchmark::DoNotOptimize(list.vertexCount());
    }
    platform::Engine::Reset();
}

void BM_SkeletonTriangles(benchmark::State& state) {
    Stage stage = PlayingStage();
    platform::DrawList list;
    const platform::Affine2D toScreen = platform::Affine2D::TRS({640, 360, 0}, 0, {100, 100, 1});
    for (auto _ : state) {
        list.Reset(720);
        for (PlayableCharacter* p : stage.characters)
            p->skeleton->Draw(list, toScreen, std::nullopt);
        benchmark::DoNotOptimize(list.vertexCount());
    }
    platform::Engine::Reset();
}

// The stage's frame drawn as well (the performers, their shadows and the stage around them).
void BM_StageFrameDrawn(benchmark::State& state) {
    PlayingStage();
    for (int i = 0; i < 60; ++i) {  // a second of frames drawn first, as a window would have
        platform::Engine::Step(1.0 / 60);
        platform::RenderPipeline::RenderFrame();
    }
    for (auto _ : state) {
        platform::Engine::Step(1.0 / 60);
        platform::RenderPipeline::RenderFrame();
    }
    platform::Engine::Reset();
}

// What every drawn frame costs at least: clearing the whole target.
void BM_FullScreenClear(benchmark::State& state) {
    platform::Renderer* renderer = platform::GraphicsDevice::Current();
    for (auto _ : state) renderer->Clear(platform::Color::FromRgb(0x1d1a2f));
}

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_StageFrame);
BENCHMARK(BM_SpriteTriangles);
BENCHMARK(BM_SkeletonTriangles);
BENCHMARK(BM_FullScreenClear);
BENCHMARK(BM_StageFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The game's offscreen display: the software renderer on a 1280x720 surface, with the image
    // decoder and the font engine the game installs.
    std::string error;
    auto display = lt::platform::SdlDisplay::Open({.headless = true}, &error);
    if (!display) {
        std::fprintf(stderr, "no offscreen display: %s\n", error.c_str());
        return 1;
    }
    lt::platform::GraphicsDevice::Set(&display->renderer());
    lt::bench::RunTimes times;
    lt::bench::RunAll(&argc, argv, times);
    const double stage = times.Seconds("BM_StageFrame");
    std::printf(
        "stage frame / empty frame = %.1fx (%.3f ms per stage frame, %.1f %% of a 60 fps frame)\n",
        times.Ratio("BM_StageFrame", "BM_EmptyFrame"), stage * 1e3, stage / (1.0 / 60) * 100);
    std::printf("seven skeletons / seven sprites, triangles for drawing = %.1fx\n",
                times.Ratio("BM_SkeletonTriangles", "BM_SpriteTriangles"));
    if (times.Ratio("BM_StageFrameDrawn", "BM_FullScreenClear") > 0)
        std::printf(
            "drawn stage frame / full-screen clear = %.1fx (%.3f ms per drawn frame, %.3f ms per "
            "clear)\n",
            times.Ratio("BM_StageFrameDrawn", "BM_FullScreenClear"),
            times.Seconds("BM_StageFrameDrawn") * 1e3, times.Seconds("BM_FullScreenClear") * 1e3);
    lt::platform::GraphicsDevice::Set(nullptr);
    return 0;
}
