#pragma once
// A built stage in a headless world with sound, input and tweens running, on the small test
// skeleton (tests/data/skeleton/mini.json: animations "linear" 2 s, "stepped" 1 s, "bezier" 1 s,
// "slots" 1 s; skins "default" and "red") and an album made in code (120 BPM, 8 beats).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "music/album_builder.hpp"
#include "music/audio_world.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "music/stage_builder.hpp"
#include "platform/input/event_system.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene_manager.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::testing {

inline StageSettings MiniStageSettings(int performers = 3) {
    StageSettings s;
    s.performerCount = performers;
    s.performerSkeleton = std::string(LT_TEST_DATA_DIR) + "/skeleton/mini.json";
    s.defaultSkin = "default";
    s.staticIdleAnim = "linear";
    s.idleAnims = {"stepped", "bezier"};
    return s;
}

class StageWorld : public AudioWorld {
protected:
    // `scene`: the build index the stage is built in (3 is the free-play scene).
    void BuildStage(int scene = 3, int performers = 3) {
        platform::SceneManager::LoadScene(scene);
        hooks.push_back(platform::Engine::AddHook(platform::Engine::Phase::Input, [] {
            platform::Input::ProcessQueue([](const platform::InputEvent& e) {
                platform::EventSystem::current()->Process(e);
            });
        }));
        hooks.push_back(platform::Engine::AddHook(platform::Engine::Phase::AfterUpdate, [] {
            platform::TweenManager::Update(platform::Time::deltaTime(),
                                           platform::Time::unscaledDeltaTime());
        }));
        // The frame lays the interface out before drawing (no drawing here).
        hooks.push_back(platform::Engine::AddHook(platform::Engine::Phase::Render,
                                                  [] { platform::Canvas::ForceUpdateCanvases(); }));
        facade = CreateFacade();
        stage = StageBuilder::Build(MiniStageSettings(performers), album.get());
        ASSERT_EQ(stage.characters.size(), static_cast<std::size_t>(performers));
    }
    void TearDown() override {
        platform::TweenManager::KillAll();
        platform::Input::Reset();
        if (auto* events = platform::EventSystem::current()) events->Reset();
        platform::UiSystem::Clear();
        AudioWorld::TearDown();
    }

    // Each performer's Init with callbacks that write what happened to `log`.
    void InitPerformers() {
        for (PlayableCharacter* p : stage.characters) {
            const int i = p->stageIndex;
            p->Init(
                [this, i](const TrackConfig& t) {
                    log.push_back("set " + std::to_string(i) + " " + t.trackId);
                },
                [this, i] { log.push_back("clear " + std::to_string(i)); },
                [this, i](CharacterState o, CharacterState n) {
                    log.push_back("state " + std::to_string(i) + " " + ToString(o) + ">" +
                                  ToString(n));
                });
        }
    }

    // The stage's controller reduced to the clock wiring: each performer's Init, the clock
    // started by the first track at its smallest start point, and every beat passed to every
    // performer in stage order (after `beforeBeat`, if given).
    void DriveLikeAController(std::function<void(int beat)> beforeBeat = {}) {
        for (PlayableCharacter* p : stage.characters)
            p->Init([this](const TrackConfig& t) {
                int holding = 0;
                for (PlayableCharacter* q : stage.characters) holding += q->Track() ? 1 : 0;
                int first = 1 << 30;
                for (const TrackSound& sound : t.trackSounds)
                    for (int point : sound.startPoints) first = std::min(first, point);
                if (holding == 1) stage.metronome->StartTicking(first);
            });
        stage.metronome->onTick.AddListener(this, 0x5747, [this, beforeBeat](int beat) {
            if (beforeBeat) beforeBeat(beat);
            for (PlayableCharacter* p : stage.characters) p->OnMetronomeTick(beat);
        });
    }

    // Screen point of a world point through the stage camera.
    platform::Vec2 ScreenOf(platform::Vec3 world) const {
        return stage.camera->WorldToScreenPoint(world).xy();
    }
    platform::Vec2 PerformerPoint(int index) const {
        return ScreenOf(stage.characters[static_cast<std::size_t>(index)]->transform()->position() +
                        platform::Vec3{0, 1.5f, 0});
    }
    static void Pointer(platform::InputEvent::Type type, platform::Vec2 at) {
        platform::InputEvent e;
        e.type = type;
        e.position = at;
        platform::Input::Enqueue(e);
    }

    std::unique_ptr<AlbumConfig> album = MakeAlbum(120, 8);
    AudioAssistant* facade = nullptr;
    Stage stage;
    std::vector<std::string> log;
};

}  // namespace lt::testing
