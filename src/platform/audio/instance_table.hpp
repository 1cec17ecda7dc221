#pragma once
// The main thread's view of event instances: fixed slots reused under a new generation, so a
// handle to an instance that is over reads as invalid and never reaches a newer one.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/sound_bank.hpp"

namespace lt::platform::audio {

struct InstanceRecord {
    std::uint32_t generation = 0;
    bool inUse = false;
    bool valid = false;  // what the handle reports: not stopped, finished or released
    bool started = false;
    bool voiceActive = false;  // a start went to the mixer and its end has not been reported
    bool paused = false;
    float volume = 1.0f;
    int performer = -1;  // stage index of the performer that started it, for the trace
    std::int64_t startSample = -1;
    const SampleData* sample = nullptr;
    std::shared_ptr<const SoundEventDescription> event;
};

class InstanceTable {
public:
    struct Key {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    explicit InstanceTable(std::uint32_t capacity);

    std::uint32_t Capacity() const { return static_cast<std::uint32_t>(_records.size()); }
    std::size_t LiveCount() const { return _records.size() - _free.size(); }

    // A fresh record, or nullopt when every slot is taken.
    std::optional<Key> Allocate();
    // The live record for a handle, or nullptr when the handle is stale.
    InstanceRecord* Find(std::uint32_t slot, std::uint32_t generation);
    const InstanceRecord* Find(std::uint32_t slot, std::uint32_t generation) const;
    // Gives the slot back once nothing (handle validity, mixer voice) needs the record.
    void FreeIfDone(std::uint32_t slot);

    template <typename F>
    void ForEachLive(F&& f) {
        for (std::uint32_t slot = 0; slot < _records.size(); ++slot)
            if (_records[slot].inUse) f(slot, _records[slot]);
    }

private:
    std::vector<InstanceRecord> _records;
    std::vector<std::uint32_t> _free;
};

}  // namespace lt::platform::audio
