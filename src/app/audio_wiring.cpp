#include "app/audio_wiring.hpp"

#include <memory>
#include <mutex>
#include <optional>

#include "platform/audio/audio_engine.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/paths.hpp"
#include "platform/sdl/sdl_audio_output.hpp"
#include "platform/time.hpp"

namespace lt::app {
namespace {

struct PendingBank {
    std::mutex mutex;
    std::optional<platform::audio::SoundBank> bank;
    bool installed = false;
};

PendingBank& Pending() {
    static PendingBank pending;
    return pending;
}

}  // namespace

bool WireAudio(const Options& options, std::string* error) {
    auto& engine = platform::AudioEngine::Get();
    if (!options.recordAudio.empty() && !engine.StartRecording(options.recordAudio)) {
        if (error) *error = "cannot write the audio recording '" + options.recordAudio + "'";
        return false;
    }
    if (!options.headless) engine.UseDevice(std::make_unique<platform::SdlAudioOutput>());
    platform::Engine::AddHook(platform::Engine::Phase::FrameStart, [] {
        platform::AudioEngine::Get().BeginFrame(platform::Time::time(), platform::Time::unscaledTime(),
                                                platform::Time::timeScale());
    });
    platform::Engine::AddHook(platform::Engine::Phase::FrameEnd, [] { platform::AudioEngine::Get().EndFrame(); });
    return true;
}

void ShutdownAudio() {
    auto& engine = platform::AudioEngine::Get();
    if (engine.IsRecording()) engine.StopRecording();
}

std::function<void()> LoadSoundBankJob() {
    return [] {
        auto& pending = Pending();
        {
            std::lock_guard lock(pending.mutex);
            if (pending.installed || pending.bank) return;
        }
        std::string error;
        auto path = (platform::Paths::ContentDir() / "bank.json").string();
        auto bank = platform::audio::SoundBank::Load(path, &error);
        if (!bank) {
            platform::Log::Error("The sound bank cannot be loaded: " + error);
            return;
        }
        std::lock_guard lock(pending.mutex);
        pending.bank = std::move(bank);
    };
}

void InstallLoadedSoundBank() {
    auto& pending = Pending();
    std::lock_guard lock(pending.mutex);
    if (pending.installed || !pending.bank) return;
    platform::AudioEngine::Get().AddBank(*pending.bank);
    pending.bank.reset();
    pending.installed = true;
}

}  // namespace lt::app
