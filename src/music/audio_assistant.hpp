#pragma once
// The one door between the game and the audio engine: every sound is started here as a one-shot
// instance, and the three buses follow the player's settings times the sound tuning. One facade
// for the whole run; it silences the outgoing scene at every scene load.
#include "foundation/zo_behaviour.hpp"
#include "platform/audio/bus.hpp"
#include "platform/audio/event_instance.hpp"
#include "platform/audio/sound_event_id.hpp"
#include "platform/object.hpp"

namespace lt {

class AudioAssistant : public ZOBehaviour {
public:
    platform::SoundEventId bgMusic;

    // The live facade (set when it is created); null before and after.
    static AudioAssistant* Instance() { return _instance.get(); }

    // Saved volume × tuning, 0..1 (the tuning alone without a game manager).
    float SfxVolume();
    float MusicVolume();

    // Creates and starts an instance of `evt` now. The empty id plays nothing and returns an
    // empty handle, on which every call does nothing. The facade does not release instances.
    platform::EventInstance PlaySfx(platform::SoundEventId evt);
    // The same, starting on the output sample of `gameTime` (a beat's due time), tagged with the
    // stage index of the performer that starts it (-1: none).
    platform::EventInstance PlaySfxAt(platform::SoundEventId evt, double gameTime,
                                      int performer = -1);

    void UpdateSoundSetting();
    // Stops everything on the music and sfx buses, letting each sound fade out.
    void StopAllSound();
    void PlayMusic();
    void StopMusic();

    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);
    void SetMasterVolume(float volume);

    const platform::EventInstance& Music() const { return _music; }

    // While a full-screen ad covers the game its output is silent, as a phone pauses the app
    // under an ad; the music and the performers go on, so the song comes back on its grid.
    static void SetAdSilence(bool silent);
    static bool IsAdSilenced() { return _adSilence; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::EventInstance Create(platform::SoundEventId evt, int performer);

    platform::Bus _musicBus;
    platform::Bus _sfxBus;
    platform::Bus _masterBus;
    platform::EventInstance _music;

    void ApplyMasterVolume();

    static inline platform::Ref<AudioAssistant> _instance;
    static inline bool _adSilence = false;
};

}  // namespace lt
