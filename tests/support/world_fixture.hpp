#pragma once
// A clean headless world per test: empty scenes, time at zero, frames stepped by hand.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"

namespace lt::testing {

class WorldFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        platform::Engine::Reset();
        platform::Time::Reset();
        for (int i = 0; i < 5; ++i) {
            platform::SceneDefinition def;
            def.buildIndex = i;
            def.name = "Scene" + std::to_string(i);
            platform::SceneManager::Register(def);
        }
        platform::SceneManager::LoadScene(0);
    }
    void TearDown() override {
        platform::Engine::Reset();
        platform::Time::Reset();
    }

    void Step(int frames = 1, double dt = kFrame) {
        for (int i = 0; i < frames; ++i) platform::Engine::Step(dt);
    }
    // Steps until `seconds` of real time have passed.
    void RunFor(double seconds, double dt = kFrame) {
        double end = platform::Time::unscaledTime() + seconds - 1e-9;
        while (platform::Time::unscaledTime() < end) platform::Engine::Step(dt);
    }
};

}  // namespace lt::testing
