/*
 * Hands out records from a fixed array, each named by slot and generation. Reusing a slot raises
 * its generation, so a key from an earlier use no longer matches in Find.
 */
#include "platform/audio/instance_table.hpp"

namespace lt::platform::audio {

InstanceTable::InstanceTable(std::uint32_t capacity) : _records(capacity) {
    _free.reserve(capacity);
    // Pushed in descending order, so slot 0 is handed out first.
    for (std::uint32_t slot = capacity; slot > 0; --slot) _free.push_back(slot - 1);
}

std::optional<InstanceTable::Key> InstanceTable::Allocate() {
    if (_free.empty()) return std::nullopt;
    const std::uint32_t slot = _free.back();
    _free.pop_back();
    InstanceRecord& r = _records[slot];
    // Saved before the record is cleared, which would otherwise restart the count.
    const std::uint32_t generation = r.generation + 1;
    r = InstanceRecord{};
    r.generation = generation;
    r.inUse = true;
    r.valid = true;
    return Key{slot, generation};
}

InstanceRecord* InstanceTable::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= _records.size()) return nullptr;
    InstanceRecord& r = _records[slot];
    return r.inUse && r.generation == generation ? &r : nullptr;
}

const InstanceRecord* InstanceTable::Find(std::uint32_t slot, std::uint32_t generation) const {
    return const_cast<InstanceTable*>(this)->Find(slot, generation);
}

void InstanceTable::FreeIfDone(std::uint32_t slot) {
    if (slot >= _records.size()) return;
    InstanceRecord& r = _records[slot];
    // A record stays while its handle is valid or its voice active; a repeated call stops at
    // inUse, so no slot is listed twice.
    if (!r.inUse || r.valid || r.voiceActive) return;
    r.inUse = false;
    r.event.reset();
    r.sample = nullptr;
    _free.push_back(slot);
}

}  // namespace lt::platform::audio
