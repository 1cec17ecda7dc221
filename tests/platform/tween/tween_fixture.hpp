#pragma once
// Every tween test starts and ends with an empty manager. Values and the event log are members,
// so callbacks that run while the manager is cleared at the end still find them alive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/tween_manager.hpp"

namespace lt::platform {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::KillAll();
        ASSERT_EQ(TweenManager::ActiveCount(), 0);
    }
    void TearDown() override { TweenManager::KillAll(); }

    // `count` frames of `dt` seconds of game time and `unscaledDt` of real time.
    void Frames(int count, float dt, float unscaledDt) {
        for (int i = 0; i < count; ++i) TweenManager::Update(dt, unscaledDt);
    }
    void Frames(int count, float dt) { Frames(count, dt, dt); }

    TweenCallback Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }

    float x = 0, y = 0, z = 0;
    int n = 0;
    std::vector<std::string> events;
};

}  // namespace lt::platform
