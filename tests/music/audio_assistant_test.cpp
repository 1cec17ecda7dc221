/*
 * Plays short constant-level sounds through the audio facade and checks what reaches the engine:
 * instance handles, bus volumes and, in one test, the recorded samples themselves. SetUp builds
 * the bank before it creates the facade, and a trace observer counts the sounds that start. The
 * tests then drive the facade either by direct calls or by dispatching events on the global hub,
 * where it listens for changed settings and for scene loads. The last test destroys facade and hub
 * in both orders.
 */
#include "music/audio_assistant.hpp"

#include <gtest/gtest.h>

#include "content/config_manager.hpp"
#include "music/album_builder.hpp"
#include "music/audio_world.hpp"
#include "platform/trace.hpp"
#include "player/game_manager.hpp"

namespace lt {
namespace {

using platform::AudioEngine;

constexpr std::uint32_t kSfx = 1, kMusic = 2;
constexpr double kFadeOut = 0.05;

class AudioAssistantTest : public testing::AudioWorld {
protected:
    void SetUp() override {
        AudioWorld::SetUp();
        AddSound(kSfx, "bus:/Sfx", 1.0, 0.2f, kFadeOut);
        AddSound(kMusic, "bus:/Music", 1.0, 0.1f, kFadeOut);
        LoadBank();
        facade = CreateFacade();
        starts = platform::Trace::AddObserver([this](const nlohmann::json& line) {
            if (line["ev"] == "sound_start") ++soundStarts;
        });
    }
    void TearDown() override {
        // The observer writes to this fixture, so it goes first.
        platform::Trace::RemoveObserver(starts);
        AudioWorld::TearDown();
    }
    static platform::SoundEventId Id(std::uint32_t first) { return testing::SoundId(first); }

    AudioAssistant* facade = nullptr;
    int starts = 0;
    int soundStarts = 0;
};

TEST_F(AudioAssistantTest, EmptyIdPlaysNothingAndItsHandleIgnoresEveryCall) {
    ASSERT_EQ(AudioAssistant::Instance(), facade);
    for (platform::EventInstance handle : {facade->PlaySfx({}), facade->PlaySfxAt({}, 0.5, 3)}) {
        EXPECT_FALSE(handle.IsValid());
        handle.SetVolume(0.3f);
        handle.SetPaused(true);
        handle.Stop(true);
        // The 0.3 set above leaves no trace: without an instance the handle reads 0 and not
        // paused.
        EXPECT_EQ(handle.GetVolume(), 0.0f);
        EXPECT_FALSE(handle.GetPaused());
    }
    Step(10);
    EXPECT_EQ(soundStarts, 0);
    EXPECT_EQ(AudioEngine::Get().Stats().liveInstances, 0u);

    // A real sound proves that the counter works, so the 0 above means silence and not a deaf
    // observer.
    platform::EventInstance real = facade->PlaySfx(Id(kSfx));
    EXPECT_TRUE(real.IsValid());
    Step();
    EXPECT_EQ(soundStarts, 1);
}

TEST_F(AudioAssistantTest, BusVolumesAreTheSavedSettingsTimesTheTuning) {
    const SoundConfig& tuning = ConfigManager::Instance()->audioCfg();
    ASSERT_FLOAT_EQ(tuning.SfxVolume, 0.8f) << "the generated sound tuning";
    platform::Bus sfx = AudioEngine::Get().GetBus("bus:/Sfx");
    platform::Bus music = AudioEngine::Get().GetBus("bus:/Music");
    platform::Bus master = AudioEngine::Get().GetBus("bus:/");

    // Without a game manager there are no saved settings to apply.
    sfx.SetVolume(0.7f);
    EventGlobalManager::Instance()->OnUpdateSetting.Dispatch();
    EXPECT_FLOAT_EQ(sfx.GetVolume(), 0.7f);

    // Made as the splash scene makes it (on its own object).
    SettingData& setting =
        platform::GameObject::Create("GameManager")->AddComponent<GameManager>()->data.setting;
    setting.soundVolume = 0.5f;
    setting.musicVolume = 0.3f;
    setting.masterVolume = 0.9f;
    EventGlobalManager::Instance()->OnUpdateSetting.Dispatch();
    // Saved 0.5 times the tuning's 0.8. The master volume has no tuning factor and arrives as
    // saved.
    EXPECT_FLOAT_EQ(sfx.GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(facade->SfxVolume(), 0.4f);
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.3f * tuning.MusicVolume);
    EXPECT_FLOAT_EQ(master.GetVolume(), 0.9f);

    // Direct setters skip both the tuning and the saved settings: 0.1 arrives as 0.1.
    facade->SetSfxVolume(0.1f);
    facade->SetMusicVolume(0.2f);
    facade->SetMasterVolume(0.3f);
    EXPECT_FLOAT_EQ(sfx.GetVolume(), 0.1f);
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.2f);
    EXPECT_FLOAT_EQ(master.GetVolume(), 0.3f);
}

TEST_F(AudioAssistantTest, SceneLoadFadesOutEverySoundOnBothBuses) {
    StartRecording();
    Step();
    std::vector<platform::EventInstance> playing{
        facade->PlaySfx(Id(kSfx)), facade->PlaySfx(Id(kMusic)), facade->PlaySfx(Id(kSfx))};
    Step(6);
    // Usable as an index into the recording because that began before the first frame of a freshly
    // reset engine.
    const std::int64_t stopAt = AudioEngine::Get().SamplesProduced();
    EventGlobalManager::Instance()->OnStartLoadScene.Dispatch();
    // The handles die at once although the sounds still fade.
    for (const auto& instance : playing) EXPECT_FALSE(instance.IsValid());
    Step(12);
    const std::vector<float> out = StopRecording();
    ASSERT_GT(out.size(), static_cast<std::size_t>(stopAt + kFadeOut * testing::kRate + 2000));

    // The three levels add up to 0.5. Each sound lasts a second and the recording about 0.3, so
    // the silence at the end comes from the stop.
    const float full = 0.2f + 0.1f + 0.2f;
    EXPECT_NEAR(out[static_cast<std::size_t>(stopAt - 1)], full, 1e-4);
    // Finds the first sample more than 0.001 below full level. At 800 samples a frame, the limit
    // of 1200 is one and a half frames.
    std::size_t fadeStart = static_cast<std::size_t>(stopAt);
    while (fadeStart < out.size() && out[fadeStart] > full - 1e-3f) ++fadeStart;
    EXPECT_LT(fadeStart - static_cast<std::size_t>(stopAt), 1200u)
        << "the stop is heard within the frame";
    const auto fadeFrames = static_cast<std::size_t>(kFadeOut * testing::kRate);
    // A straight fade would be at 0.25 here; the bounds 0.05 and 0.45 accept other curves as well
    // but not a cut.
    const float midway = out[fadeStart + fadeFrames / 2];
    EXPECT_GT(midway, 0.1f * full) << "a fade, not a cut";
    EXPECT_LT(midway, 0.9f * full);
    for (std::size_t i = fadeStart + fadeFrames + 100; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0.0f) << "still sounding at sample " << i;
}

TEST_F(AudioAssistantTest, MusicRestartsAndStopsWithItsFadeOut) {
    facade->bgMusic = Id(kMusic);
    facade->PlayMusic();
    platform::EventInstance first = facade->Music();
    EXPECT_TRUE(first.IsValid());
    facade->PlayMusic();
    EXPECT_FALSE(first.IsValid()) << "the old music is stopped before the new one starts";
    EXPECT_TRUE(facade->Music().IsValid());
    facade->StopMusic();
    EXPECT_FALSE(facade->Music().IsValid());
    facade->StopMusic();  // nothing left to stop
}

TEST_F(AudioAssistantTest, ListensWhileItLivesAndLeavesTheHubAlone) {
    EventGlobalManager* hub = EventGlobalManager::Instance();
    // Counted while the facade listens, so its destruction must take exactly one listener from
    // each event.
    const int setting = hub->OnUpdateSetting.ListenerCount();
    const int loads = hub->OnStartLoadScene.ListenerCount();
    platform::GameObject::DestroyImmediate(facade->gameObject());
    EXPECT_EQ(AudioAssistant::Instance(), nullptr);
    EXPECT_EQ(hub->OnUpdateSetting.ListenerCount(), setting - 1);
    EXPECT_EQ(hub->OnStartLoadScene.ListenerCount(), loads - 1);

    // Gone after the hub: nothing to remove from, nothing breaks.
    AudioAssistant* late = CreateFacade();
    platform::GameObject::DestroyImmediate(EventGlobalManager::Instance()->gameObject());
    // Exists() asks without creating, while Instance() would make a new hub.
    ASSERT_FALSE(EventGlobalManager::Exists());
    platform::GameObject::DestroyImmediate(late->gameObject());
    EXPECT_FALSE(EventGlobalManager::Exists())
        << "destroying the facade must not bring the hub back";
}

}  // namespace
}  // namespace lt
