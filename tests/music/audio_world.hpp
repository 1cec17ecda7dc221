/*
 * Gives audio tests a real engine whose output can be checked sample by sample. A test calls
 * AddSound for each sound it needs, then LoadBank to write and load them, then CreateFacade;
 * StartRecording and StopRecording wrap the frames to be measured. Two frame hooks open and close
 * the engine's audio frame around each step of the loop, so sound advances with the frames and not
 * on its own. Each test has its own temp folder, which TearDown deletes.
 */
#pragma once
// A headless world with sound: the process's audio engine, fresh per test, driven by the frame
// loop in lock-step (recordable to a WAV), a bank of small test sounds written to a temp folder,
// the global event hub and the audio facade.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundation/event_global_manager.hpp"
#include "music/audio_assistant.hpp"
#include "platform/audio/audio_engine.hpp"
#include "platform/engine.hpp"
#include "platform/paths.hpp"
#include "platform/time.hpp"
#include "support/wav_file.hpp"
#include "support/world_fixture.hpp"

namespace lt::testing {

namespace fs = std::filesystem;

constexpr int kRate = 48000;

// 32-bit float stereo WAV, the same signal on both sides.
inline void WriteWav(const fs::path& path, const std::vector<float>& mono) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two channels of 4 bytes: one second of sound makes 384000 bytes.
    const std::uint32_t bytes = static_cast<std::uint32_t>(mono.size() * 2 * sizeof(float));
    out.write("RIFF", 4);
    // 36 bytes of header follow this field: 4 for WAVE, 24 for the format chunk and 8 for the data
    // chunk's own header.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(3);  // IEEE float
    u16(2);
    u32(kRate);
    u32(kRate * 2 * 4);
    u16(8);
    u16(32);
    out.write("data", 4);
    u32(bytes);
    for (float v : mono) {
        out.write(reinterpret_cast<const char*>(&v), 4);
        out.write(reinterpret_cast<const char*>(&v), 4);
    }
}

inline std::string HexId(std::uint32_t first) {
    char text[33];
    // Eight digits and 24 zeros fill 32 characters, plus the terminator. Id 1 gives 00000001
    // followed by the zeros.
    std::snprintf(text, sizeof text, "%08x%024x", first, 0);
    return text;
}

class AudioWorld : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        static std::atomic<int> counter{0};
        // The process id keeps parallel runs apart, and the counter keeps apart the tests of one
        // process.
        dir = fs::temp_directory_path() /
              ("lt_music_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(dir);
        platform::Paths::SetDataDir(dir / "data");
        platform::AudioEngine::Get().Reset();
        hooks.push_back(platform::Engine::AddHook(platform::Engine::Phase::FrameStart, [] {
            platform::AudioEngine::Get().BeginFrame(platform::Time::time(),
                                                    platform::Time::unscaledTime(),
                                                    platform::Time::timeScale());
        }));
        hooks.push_back(platform::Engine::AddHook(platform::Engine::Phase::FrameEnd,
                                                  [] { platform::AudioEngine::Get().EndFrame(); }));
    }
    void TearDown() override {
        // The hooks go first, so no later frame drives the engine. The engine is reset after the
        // world, whose objects may still hold sounds.
        for (int id : hooks) platform::Engine::RemoveHook(id);
        WorldFixture::TearDown();
        platform::AudioEngine::Get().Reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A sound event `id` (first word) of `seconds` of a constant level on `bus`.
    void AddSound(std::uint32_t id, const std::string& bus, double seconds, float level,
                  double fadeOut = 0) {
        const std::string file = "sound_" + std::to_string(id) + ".wav";
        WriteWav(dir / file, std::vector<float>(static_cast<std::size_t>(seconds * kRate), level));
        events.push_back({{"id", HexId(id)},
                          {"name", "test/" + std::to_string(id)},
                          {"bus", bus},
                          {"volume", 1.0},
                          {"fadeOut", fadeOut},
                          {"samples", {file}}});
    }
    // Writes and loads the bank of every AddSound so far.
    void LoadBank() {
        const fs::path bank = dir / "bank.json";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // LoadBank reads it.
        std::ofstream(bank) << nlohmann::json{{"sampleRate", kRate}, {"events", events}}.dump();
        std::string error;
        ASSERT_TRUE(platform::AudioEngine::Get().LoadBank(bank.string(), &error)) << error;
    }
    AudioAssistant* CreateFacade() {
        EventGlobalManager::Instance();
        return platform::GameObject::Create("AudioAssistant")->AddComponent<AudioAssistant>();
    }
    void StartRecording() {
        ASSERT_TRUE(platform::AudioEngine::Get().StartRecording((dir / "out.wav").string()));
    }
    std::vector<float> StopRecording() {
        // The file must be finished before it is read. The left channel is enough, as WriteWav
        // puts the same signal on both.
        platform::AudioEngine::Get().StopRecording();
        return ReadWavLeft(dir / "out.wav");
    }

    fs::path dir;
    nlohmann::json events = nlohmann::json::array();
    std::vector<int> hooks;
};

}  // namespace lt::testing
