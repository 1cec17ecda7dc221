/*
 * Starts sounds as engine instances and keeps three bus volumes in step with the saved settings.
 * Two hub events drive it: a settings change recomputes the volumes, and the start of a scene load
 * stops what is playing. The ad silence is a static flag, so it holds with or without a live
 * facade, and the code here that sets the master bus consults it. Awake must run before the buses
 * are used, since it fetches them.
 */
#include "music/audio_assistant.hpp"

#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/audio/audio_engine.hpp"
#include "platform/game_object.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "player/game_manager.hpp"

namespace lt {

using platform::AudioEngine;

void AudioAssistant::Awake() {
    _instance = this;
    // The facade outlives scene loads: it is the one that silences them.
    platform::GameObject::DontDestroyOnLoad(transform()->root()->gameObject());
    AudioEngine& engine = AudioEngine::Get();
    _musicBus = engine.GetBus("bus:/Music");
    _sfxBus = engine.GetBus("bus:/Sfx");
    _masterBus = engine.GetBus("bus:/");
    EventGlobalManager* hub = Evm();
    hub->OnUpdateSetting.AddListener(this, &AudioAssistant::UpdateSoundSetting);
    hub->OnStartLoadScene.AddListener(this, &AudioAssistant::StopAllSound);
}

void AudioAssistant::OnDestroy() {
    // Objects may be destroyed in any order at shutdown, so the hub is asked for only while it
    // exists.
    if (EventGlobalManager::Exists()) {
        EventGlobalManager* hub = EventGlobalManager::Instance();
        hub->OnUpdateSetting.RemoveListener(this, &AudioAssistant::UpdateSoundSetting);
        hub->OnStartLoadScene.RemoveListener(this, &AudioAssistant::StopAllSound);
    }
    // If a newer facade has registered itself meanwhile, destroying the older one leaves that
    // registration alone.
    if (_instance == this) _instance.reset();
}

float AudioAssistant::SfxVolume() {
    const float saved = GameManager::Exists() ? Gm()->data.setting.soundVolume : 1.0f;
    // A saved volume of 0.5 with a tuning of 0.8 gives 0.4.
    return saved * Cfg()->audioCfg().SfxVolume;
}

float AudioAssistant::MusicVolume() {
    const float saved = GameManager::Exists() ? Gm()->data.setting.musicVolume : 1.0f;
    return saved * Cfg()->audioCfg().MusicVolume;
}

platform::EventInstance AudioAssistant::Create(platform::SoundEventId evt, int performer) {
    if (evt.IsNull()) return {};
    platform::EventInstance instance = AudioEngine::Get().CreateInstance(evt);
    // Stage index 0 is a real performer, so only negative values leave the instance untagged.
    if (performer >= 0) instance.SetPerformer(performer);
    return instance;
}

platform::EventInstance AudioAssistant::PlaySfx(platform::SoundEventId evt) {
    platform::EventInstance instance = Create(evt, -1);
    instance.Start();
    return instance;
}

platform::EventInstance AudioAssistant::PlaySfxAt(platform::SoundEventId evt, double gameTime,
                                                  int performer) {
    platform::EventInstance instance = Create(evt, performer);
    instance.StartAt(gameTime);
    return instance;
}

void AudioAssistant::UpdateSoundSetting() {
    // The saved settings are there once the game manager exists (it loads them when created).
    if (!GameManager::Exists()) return;
    _sfxBus.SetVolume(SfxVolume());
    _musicBus.SetVolume(MusicVolume());
    ApplyMasterVolume();
}

void AudioAssistant::ApplyMasterVolume() {
    const float saved = GameManager::Exists() ? Gm()->data.setting.masterVolume : 1.0f;
    // Silence replaces the saved volume on the bus without touching the setting, so the end of an
    // ad brings back whatever is saved by then.
    _masterBus.SetVolume(_adSilence ? 0.0f : saved);
}

void AudioAssistant::SetAdSilence(bool silent) {
    // A repeated request changes nothing and emits no second trace event.
    if (_adSilence == silent) return;
    _adSilence = silent;
    platform::Trace::Emit("audio_silence", {{"silent", silent}});
    if (AudioAssistant* audio = Instance())
        audio->ApplyMasterVolume();
    else
        AudioEngine::Get().GetBus("bus:/").SetVolume(silent ? 0.0f : 1.0f);
}

void AudioAssistant::StopAllSound() {
    _musicBus.StopAllEvents(true);
    _sfxBus.StopAllEvents(true);
}

void AudioAssistant::PlayMusic() {
    // The old music has to be stopped before its handle is overwritten, or StopMusic could no
    // longer reach it.
    StopMusic();
    _music = AudioEngine::Get().CreateInstance(bgMusic);
    _music.Start();
}

void AudioAssistant::StopMusic() {
    if (_music.IsValid()) _music.Stop(true);
}

// This setter and the next put the volume on the bus as given, without the tuning factor and
// without saving it; the next UpdateSoundSetting replaces it.
void AudioAssistant::SetSfxVolume(float volume) {
    _sfxBus.SetVolume(volume);
}
void AudioAssistant::SetMusicVolume(float volume) {
    _musicBus.SetVolume(volume);
}
void AudioAssistant::SetMasterVolume(float volume) {
    // A volume passed during an ad does not reach the bus, which goes back to the saved setting
    // when the silence ends.
    _masterBus.SetVolume(_adSilence ? 0.0f : volume);
}

}  // namespace lt
