#pragma once
// A handle to a mixing bus: "bus:/" (master), "bus:/Music" or "bus:/Sfx". A sound on the music
// or sfx bus is heard at instance volume x its bus volume x the master volume. An empty handle
// (an unknown path) does nothing.
#include <cstdint>
#include <string>

namespace lt::platform {

class AudioEngine;

class Bus {
public:
    Bus() = default;

    bool IsValid() const;
    // 0 to 4; changes glide over 5 ms.
    void SetVolume(float volume);
    float GetVolume() const;
    // Stops every instance heard through this bus (the master bus: all of them).
    void StopAllEvents(bool allowFadeOut);
    std::string Path() const;

private:
    friend class AudioEngine;
    Bus(AudioEngine* engine, std::uint32_t epoch, int index)
        : _engine(engine), _epoch(epoch), _index(index) {}

    AudioEngine* _engine = nullptr;
    std::uint32_t _epoch = 0;
    int _index = -1;
};

}  // namespace lt::platform
