/*
 * Gives ad tests a world that moves only when they step it. SetUp builds on ServicesTest, resets
 * engine and clock, loads one scene, then clears the simulation and merges zero latencies. Tests
 * change values through Sim, advance with Step or RunFor, and count traced ad events with AdSteps.
 * TearDown clears the simulation, engine and clock before the base class takes down its own part.
 */
#pragma once
// The SDK stand-ins in an empty headless world: fresh store, settings and simulation state, no
// latency unless a test sets one, frames stepped by hand on real time.
#include <gtest/gtest.h>

#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/ad_simulation.hpp"
#include "platform/engine.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene_manager.hpp"
#include "platform/services/services_fixture.hpp"
#include "platform/settings.hpp"
#include "platform/time.hpp"

namespace lt::platform::testing {

class AdsSdkTest : public ServicesTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        ServicesTest::SetUp();
        Engine::Reset();
        Time::Reset();
        SceneDefinition scene;
        scene.buildIndex = 0;
        scene.name = "Game";
        SceneManager::Register(scene);
        SceneManager::LoadScene(0);
        AdSimulation::ResetAll();
        Screen::SetSize(1280, 720);
        Settings::Merge({{"ads", {{"sim", {{"latencyMs", 0}, {"initLatencyMs", 0}}}}}});
    }
    void TearDown() override {
        AdSimulation::ResetAll();
        Engine::Reset();
        Time::Reset();
        ServicesTest::TearDown();
    }
    void Step(int frames = 1, double dt = kFrame) {
        for (int i = 0; i < frames; ++i) Engine::Step(dt);
    }
    void RunFor(double seconds, double dt = kFrame) {
        // The small slack absorbs rounding in the summed frame times. For 0.1 s, six frames of
        // 1/60 s may add up to a hair less than 0.1, and without it a seventh would run.
        double end = Time::unscaledTime() + seconds - 1e-9;
        while (Time::unscaledTime() < end) Engine::Step(dt);
    }
    void Sim(const nlohmann::json& values) {
        std::string error;
        ASSERT_TRUE(AdSimSettings::Apply(values, &error)) << error;
    }
    int AdSteps(const std::string& kind, const std::string& step) const {
        int n = 0;
        for (const auto& line : Traced("ad"))
            if (line.value("kind", "") == kind && line.value("step", "") == step) ++n;
        return n;
    }
};

}  // namespace lt::platform::testing
