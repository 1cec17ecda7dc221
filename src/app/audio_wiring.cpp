/*
 * Ties the audio engine's begin and end calls to the frame loop and brings sound banks in without
 * the loading job touching the engine. LoadSoundsJob claims the prefixes at once and returns a job
 * that decodes them into a shared pending list; InstallLoadedSounds later hands that list to the
 * engine. Both take the same mutex, because the job may run on another thread. A sound becomes
 * known to the engine only through an install call made after its job has finished.
 */
#include "app/audio_wiring.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "platform/audio/audio_engine.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/paths.hpp"
#include "platform/sdl/sdl_audio_output.hpp"
#include "platform/time.hpp"

namespace lt::app {
namespace {

struct PendingSounds {
    std::mutex mutex;
    std::vector<platform::audio::SoundBank> banks;
    std::set<std::string> requested;  // prefixes asked for (loaded or loading)
};

PendingSounds& Pending() {
    static PendingSounds pending;
    return pending;
}

// The name must be longer than the 8 characters of the suffix, so "a/preview" matches and a bare
// "/preview" does not.
bool IsPreview(std::string_view name) {
    return name.size() > 8 && name.substr(name.size() - 8) == "/preview";
}

}  // namespace

bool WireAudio(const Options& options, std::string* error) {
    auto& engine = platform::AudioEngine::Get();
    // Recording is tried first, so a failure returns before a device or hook has been set up.
    if (!options.recordAudio.empty() && !engine.StartRecording(options.recordAudio)) {
        if (error) *error = "cannot write the audio recording '" + options.recordAudio + "'";
        return false;
    }
    if (!options.headless) engine.UseDevice(std::make_unique<platform::SdlAudioOutput>());
    platform::Engine::AddHook(platform::Engine::Phase::FrameStart, [] {
        platform::AudioEngine::Get().BeginFrame(
            platform::Time::time(), platform::Time::unscaledTime(), platform::Time::timeScale());
    });
    platform::Engine::AddHook(platform::Engine::Phase::FrameEnd,
                              [] { platform::AudioEngine::Get().EndFrame(); });
    return true;
}

void ShutdownAudio() {
    auto& engine = platform::AudioEngine::Get();
    if (engine.IsRecording()) engine.StopRecording();
}

std::vector<std::string> CommonSoundPrefixes() {
    return {"ui/", "*/preview"};
}

std::function<void()> LoadSoundsJob(std::vector<std::string> prefixes) {
    {
        auto& pending = Pending();
        std::lock_guard lock(pending.mutex);
        // Prefixes are claimed when the job is made, not when it runs, so two jobs made in a row
        // for "ui/" decode it once. A repeat inside one list is dropped the same way.
        std::erase_if(prefixes,
                      [&](const std::string& p) { return !pending.requested.insert(p).second; });
    }
    return [prefixes = std::move(prefixes)] {
        if (prefixes.empty()) return;
        auto include = [&prefixes](std::string_view name) {
            for (const auto& p : prefixes) {
                if (p == "*/preview" ? IsPreview(name) : name.substr(0, p.size()) == p) return true;
            }
            return false;
        };
        std::string error;
        auto path = (platform::Paths::ContentDir() / "bank.json").string();
        auto bank = platform::audio::SoundBank::Load(path, &error, include);
        if (!bank) {
            platform::Log::Error("The sound bank cannot be loaded: " + error);
            return;
        }
        auto& pending = Pending();
        std::lock_guard lock(pending.mutex);
        pending.banks.push_back(std::move(*bank));
    };
}

void InstallLoadedSounds() {
    auto& pending = Pending();
    std::lock_guard lock(pending.mutex);
    for (const auto& bank : pending.banks) platform::AudioEngine::Get().AddBank(bank);
    // Emptied so that the next call hands over only newly decoded banks.
    pending.banks.clear();
}

}  // namespace lt::app
