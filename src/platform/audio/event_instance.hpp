#pragma once
// A handle to one playing (or ready) instance of a sound event. Cheap to copy. An empty handle,
// or one whose instance was stopped, finished or released, does nothing on every call.
#include <cstdint>

#include "platform/audio/sound_event_id.hpp"

namespace lt::platform {

class AudioEngine;

class EventInstance {
public:
    EventInstance() = default;

    // False once the instance was stopped, has finished playing, or was released.
    bool IsValid() const;

    // Starts on the output sample that the current frame's game time maps to.
    void Start();
    // Starts on the output sample that `gameTime` maps to (a beat's ideal time), so starts
    // scheduled together land on one sample whatever the frame timing. A second start of the
    // same instance does nothing.
    void StartAt(double gameTime);
    // With fade-out the event's own fade-out time is used; without, a 2 ms cut. The handle
    // reads as invalid at once.
    void Stop(bool allowFadeOut);
    // Pausing holds the sample's position; resuming continues from there (short fades both ways).
    void SetPaused(bool paused);
    bool GetPaused() const;
    // Instance volume, 0 to 4 (1 = as authored); changes glide over 5 ms.
    void SetVolume(float volume);
    float GetVolume() const;
    // Lets the instance play to its end on its own; the handle reads as invalid at once.
    void Release();

    // The performer (stage index) that starts this instance, for the trace. Call before Start.
    void SetPerformer(int stageIndex);

    SoundEventId EventId() const;
    // The output sample the instance starts on, or -1 before Start.
    std::int64_t StartSample() const;

private:
    friend class AudioEngine;
    EventInstance(AudioEngine* engine, std::uint32_t epoch, std::uint32_t slot,
                  std::uint32_t generation)
        : _engine(engine), _epoch(epoch), _slot(slot), _generation(generation) {}

    AudioEngine* _engine = nullptr;
    std::uint32_t _epoch = 0;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace lt::platform
