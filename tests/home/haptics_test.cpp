// Haptics: the patterns reach the device on real time, nothing plays without a device or a
// permitted one, and ZOVibrate plays only while the player's vibration setting is on.
#include "platform/input/haptics.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "home/popup_setting.hpp"
#include "home/zo_vibrate.hpp"
#include "home_world.hpp"
#include "platform/time.hpp"

namespace lt::testing {
namespace {

using platform::HapticDeviceKind;
using platform::Haptics;
using platform::HapticType;

// Records every rumble with the real time it started at.
class RecordingBackend : public platform::HapticsBackend {
public:
    // One call as the device got it; `at` is unscaled time, so it moves on while the game is
    // paused.
    struct Rumble {
        double at;
        float low, high, seconds;
    };
    // A named controller is the default; tests change these two fields to make Play refuse.
    HapticDeviceKind kind = HapticDeviceKind::ControllerRumble;
    std::string device = "Test pad";
    std::vector<Rumble> rumbles;

    HapticDeviceKind Kind() const override { return kind; }
    std::string DeviceName() override { return device; }
    bool Rumble(float low, float high, float seconds) override {
        rumbles.push_back({platform::Time::unscaledTime(), low, high, seconds});
        return true;
    }
};

class HapticsTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        backend = std::make_shared<RecordingBackend>();
        // The test and Haptics share this object, so changes made through `backend` after
        // installing take effect.
        Haptics::Install(backend);
    }
    void TearDown() override {
        // Haptics is static: without the reset this test's backend would stay installed for the
        // next one.
        Haptics::Reset();
        HomeWorld::TearDown();
    }
    std::shared_ptr<RecordingBackend> backend;
};

TEST_F(HapticsTest, APatternPlaysItsPulsesOnRealTimeAlsoWhileTheGameIsPaused) {
    const auto& pattern = Haptics::PatternOf(HapticType::Failure);
    // With a single pulse the spacing between pulses would go untested.
    ASSERT_GE(pattern.size(), 2u);
    platform::Time::SetTimeScale(0);
    const double start = platform::Time::unscaledTime();
    EXPECT_TRUE(Haptics::Play(HapticType::Failure));
    RunFor(1.0);
    // Restored before the assertions, since a failing ASSERT leaves the test at once and would
    // keep time stopped.
    platform::Time::SetTimeScale(1);

    ASSERT_EQ(backend->rumbles.size(), pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        SCOPED_TRACE(i);
        // Pulses go out on frames, so one due between two frames may be off by up to a frame; the
        // small extra absorbs rounding.
        EXPECT_NEAR(backend->rumbles[i].at - start, pattern[i].start, kFrame + 1e-6);
        EXPECT_FLOAT_EQ(backend->rumbles[i].low, pattern[i].lowFrequency);
        EXPECT_FLOAT_EQ(backend->rumbles[i].high, pattern[i].highFrequency);
        EXPECT_FLOAT_EQ(backend->rumbles[i].seconds, pattern[i].duration);
    }
}

TEST_F(HapticsTest, ANewRequestReplacesThePulsesStillPending) {
    ASSERT_TRUE(Haptics::Play(HapticType::Failure));
    // Shows that Failure still has pulses waiting, otherwise there would be nothing to replace.
    ASSERT_GT(Haptics::PendingPulseCount(), 0);
    ASSERT_TRUE(Haptics::Play(HapticType::Selection));
    RunFor(1.0);
    // The second run is long enough for leftover Failure pulses to show up as a third entry.
    ASSERT_EQ(backend->rumbles.size(), 2u);  // Failure's first pulse, then Selection alone
    EXPECT_FLOAT_EQ(backend->rumbles[1].high,
                    Haptics::PatternOf(HapticType::Selection)[0].highFrequency);
}

TEST_F(HapticsTest, NothingPlaysWithoutAPermittedDeviceAndTheReasonIsLogged) {
    struct Case {
        const char* name;
        HapticDeviceKind kind;
        std::string device;
        platform::HapticRequest request;
        const char* logged;
    };
    // The request's first flag permits the fallback to a plain motor, the second permits
    // controller rumble. An empty device name stands for no controller.
    const Case cases[] = {
        {"no controller",
         HapticDeviceKind::ControllerRumble,
         "",
         {false, true},
         "no game controller present"},
        {"rumble not allowed",
         HapticDeviceKind::ControllerRumble,
         "Pad",
         {false, false},
         "not allowed"},
        {"plain motor, no fallback",
         HapticDeviceKind::PlainVibration,
         "Motor",
         {false, true},
         "no fallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend->kind = c.kind;
        backend->device = c.device;
        // Rumbles and log are emptied for each case, so that an earlier case's message cannot
        // satisfy this one.
        backend->rumbles.clear();
        log.Clear();
        EXPECT_FALSE(Haptics::Play(HapticType::HeavyImpact, c.request));
        RunFor(0.2);
        EXPECT_TRUE(backend->rumbles.empty());
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(Logged("HeavyImpact not played"));
    }
    // The counterpart of the last case: the same plain motor is accepted once the fallback flag is
    // true.
    backend->kind = HapticDeviceKind::PlainVibration;
    backend->device = "Motor";
    EXPECT_TRUE(Haptics::Play(HapticType::HeavyImpact, {true, true}));
}

TEST_F(HapticsTest, WithoutABackendARequestIsLoggedAndRefused) {
    // Replaces the backend SetUp installed, leaving none.
    Haptics::Install(nullptr);
    EXPECT_FALSE(Haptics::Play(HapticType::Selection));
    EXPECT_TRUE(Logged("Selection not played"));
}

TEST_F(HapticsTest, ZOVibratePlaysOnlyWhileTheVibrationSettingIsOn) {
    Setting().haptic = false;
    // The loop includes None itself, hence `<=`.
    for (int t = 0; t <= static_cast<int>(ZoHapticTypes::None); ++t)
        ZOVibrate::Haptic(static_cast<ZoHapticTypes>(t));
    RunFor(0.5);
    EXPECT_TRUE(backend->rumbles.empty());

    Setting().haptic = true;
    // None stays silent even with the setting on.
    ZOVibrate::Haptic(ZoHapticTypes::None);
    RunFor(0.2);
    EXPECT_TRUE(backend->rumbles.empty());
    ZOVibrate::Haptic(ZoHapticTypes::RigidImpact);
    // No frame is stepped in between: the first pulse goes out within the call itself.
    ASSERT_EQ(backend->rumbles.size(), 1u);
    EXPECT_FLOAT_EQ(backend->rumbles[0].high,
                    Haptics::PatternOf(HapticType::RigidImpact)[0].highFrequency);
}

TEST_F(HapticsTest, TheVibrationSwitchOnlyChangesTheSettingAndPlaysNothing) {
    Setting().haptic = false;
    PopupSetting::Show(false);
    Step();
    // The setting starts off, so the first tap turns it on and the second off again. The wait
    // after each tap gives a delayed pulse time to appear, above all after the first, when
    // vibration is permitted.
    for (bool expected : {true, false}) {
        Tap("**/PopupSetting/**/VibrateToggle");
        RunFor(0.5);
        EXPECT_EQ(Setting().haptic, expected);
    }
    EXPECT_TRUE(backend->rumbles.empty());
}

}  // namespace
}  // namespace lt::testing
