/*
 * Mixes the playing voices into interleaved stereo and ties instances to voices. Render first
 * drains the command ring through Apply, then updates gains, mixes the active voices, clamps the
 * sum and moves the output clock on. Detach ends an instance and sends its report, while Release
 * returns the voice to the free stack, so a sound can still fade out after its instance is over.
 * _slotVoice, _freeVoices and _countedVoices must stay in step with the voices, and stolen voices
 * are left out of the count.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_format.hpp"

namespace lt::platform::audio {

Mixer::Mixer(const Config& config)
    : _config(config),
      _commands(std::max<std::size_t>(config.commandCapacity, 16)),
      // One report per instance at most, and a slot is reused only after its report was read:
      // the ring can never be full when the mixer needs it.
      _reports(std::max<std::uint32_t>(config.instanceSlots, 16)),
      _slotVoice(config.instanceSlots, -1) {
    _config.voiceLimit = std::max(1, _config.voiceLimit);
    // The spare voices make room for the fade-outs of stolen ones: a limit of 256 gives 256 + 64 =
    // 320 voices, a limit of 8 gives 8 + 8 = 16.
    const int pool = _config.voiceLimit + std::max(8, _config.voiceLimit / 4);
    _voices.resize(pool);
    _freeVoices.reserve(pool);
    for (int i = pool - 1; i >= 0; --i) _freeVoices.push_back(i);
}

void Mixer::ProcessCommands() noexcept {
    MixerCommand batch[64];
    for (;;) {
        const std::size_t n = _commands.PopMany(batch, 64);
        for (std::size_t i = 0; i < n; ++i) Apply(batch[i]);
        // A short batch means the ring ran empty; a full one may have left more behind.
        if (n < 64) break;
    }
}

// The generation must match as well as the slot, so a late command for an instance that is over
// gets -1 and does nothing.
int Mixer::FindVoice(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= _slotVoice.size()) return -1;
    const int index = _slotVoice[slot];
    if (index < 0) return -1;
    const Voice& v = _voices[index];
    return v.attached && v.slot == slot && v.generation == generation ? index : -1;
}

// Sends one report per instance: a second call finds attached false and returns, so Release may
// call it again after a stop.
void Mixer::Detach(Voice& voice) {
    if (!voice.attached) return;
    voice.attached = false;
    if (voice.slot < _slotVoice.size()) _slotVoice[voice.slot] = -1;
    _reports.TryPush(MixerReport{voice.slot, voice.generation});
}

// Detach must run before the voice is reset, since it reads the slot and generation. A stolen
// voice has already left the count and must not be subtracted twice.
void Mixer::Release(int index) {
    Voice& v = _voices[index];
    Detach(v);
    if (!v.stolen) --_countedVoices;
    v = Voice{};
    _freeVoices.push_back(index);
}

int Mixer::AllocateVoice() {
    if (_countedVoices < _config.voiceLimit && !_freeVoices.empty()) {
        const int index = _freeVoices.back();
        _freeVoices.pop_back();
        ++_countedVoices;
        return index;
    }
    // Steal: voices already fading out first (quietest), then the least audible, oldest first.
    int victim = -1;
    int bestClass = 2;
    float bestLevel = 0.0f;
    std::int64_t bestOrder = 0;
    for (int i = 0; i < static_cast<int>(_voices.size()); ++i) {
        const Voice& v = _voices[i];
        if (!v.IsActive() || v.stolen) continue;
        const bool stopping = v.fade == Voice::Fade::ToStop;
        const int cls = stopping ? 0 : 1;
        // A stopping voice is ranked by envelope times gain, the others by Audibility. Class comes
        // before level, so a stopping voice at 0.9 is taken before a steady one at 0.1.
        const float level = stopping ? v.env.value * v.gain.value : v.Audibility();
        if (victim < 0 || cls < bestClass ||
            (cls == bestClass &&
             (level < bestLevel || (level == bestLevel && v.order < bestOrder)))) {
            victim = i;
            bestClass = cls;
            bestLevel = level;
            bestOrder = v.order;
        }
    }
    if (victim < 0) return -1;  // cannot happen: the limit is at least one voice
    _counters.stolenVoices.fetch_add(1, std::memory_order_relaxed);
    Voice& v = _voices[victim];
    if (v.IsSilent()) {
        // Nothing to hear: hand the voice over as it is.
        Release(victim);
        const int index = _freeVoices.back();
        _freeVoices.pop_back();
        ++_countedVoices;
        return index;
    }
    // Let the victim fade out briefly outside the limit, and take a spare voice.
    Detach(v);
    // Set before Release can run, which would otherwise lower the count a second time.
    v.stolen = true;
    --_countedVoices;
    if (v.RequestStop(kCutFadeFrames)) Release(victim);
    if (_freeVoices.empty()) {
        // Every spare is busy fading: cut the oldest fade-out short.
        int oldest = -1;
        // With a limit of 256 and 320 voices, 255 are now counted and 65 stolen, so the search
        // finds one. The new victim is a candidate too.
        for (int i = 0; i < static_cast<int>(_voices.size()); ++i)
            if (_voices[i].IsActive() && _voices[i].stolen &&
                (oldest < 0 || _voices[i].order < _voices[oldest].order))
                oldest = i;
        _counters.cutVoices.fetch_add(1, std::memory_order_relaxed);
        Release(oldest);
    }
    const int index = _freeVoices.back();
    _freeVoices.pop_back();
    ++_countedVoices;
    return index;
}

void Mixer::Apply(const MixerCommand& c) {
    switch (c.kind) {
        case MixerCommand::Kind::Start: {
            // A start that cannot play is reported as over at once, or the main thread would go on
            // waiting for its end.
            if (c.slot >= _slotVoice.size() || !c.sample || c.sample->FrameCount() == 0) {
                _reports.TryPush(MixerReport{c.slot, c.generation});
                return;
            }
            const int index = AllocateVoice();
            Voice& v = _voices[index];
            v.state = Voice::State::Waiting;
            v.fade = Voice::Fade::None;
            v.paused = c.flag;
            v.heldBeforeStart = c.flag;
            v.attached = true;
            v.stolen = false;
            v.bus = c.bus;
            v.slot = c.slot;
            v.generation = c.generation;
            v.sample = c.sample;
            v.position = 0;
            v.startSample = c.startSample;
            v.skip = std::max<std::int64_t>(0, c.skipFrames);
            v.order = _nextOrder++;
            v.volume = c.volume;
            v.eventVolume = c.eventVolume;
            v.fadeOutFrames = c.fadeOutFrames;
            const MixBus b = c.bus;
            // The master volume counts once: with Sfx at 0.5 and master at 0.8 an Sfx sound gets
            // 0.4, and a sound on the master bus gets 0.8, not 0.64.
            const float busGain =
                _busVolume[static_cast<int>(b)] * (b == MixBus::Master ? 1.0f : _busVolume[0]);
            v.gain.Set(v.volume * v.eventVolume * busGain);
            v.env.Set(0.0f);
            _slotVoice[c.slot] = index;
            return;
        }
        case MixerCommand::Kind::Stop: {
            const int index = FindVoice(c.slot, c.generation);
            if (index < 0) return;
            Voice& v = _voices[index];
            // The instance ends here, not when the fade does: later commands for it find no voice.
            Detach(v);
            if (v.RequestStop(c.flag ? std::max(v.fadeOutFrames, kCutFadeFrames) : kCutFadeFrames))
                Release(index);
            return;
        }
        case MixerCommand::Kind::SetPaused: {
            const int index = FindVoice(c.slot, c.generation);
            if (index >= 0) _voices[index].SetPausedAt(c.flag, c.startSample);
            return;
        }
        case MixerCommand::Kind::SetVolume: {
            const int index = FindVoice(c.slot, c.generation);
            // Render sees the changed target and ramps the gain towards it.
            if (index >= 0) _voices[index].volume = c.volume;
            return;
        }
        case MixerCommand::Kind::StopBus: {
            // Walks the voices rather than the slots, so detached voices that are still fading are
            // reached too.
            for (int i = 0; i < static_cast<int>(_voices.size()); ++i) {
                Voice& v = _voices[i];
                if (!v.IsActive() || !MixBusFeeds(v.bus, c.bus)) continue;
                Detach(v);
                if (v.RequestStop(c.flag ? std::max(v.fadeOutFrames, kCutFadeFrames)
                                         : kCutFadeFrames))
                    Release(i);
            }
            return;
        }
        case MixerCommand::Kind::SetBusVolume:
            _busVolume[static_cast<int>(c.bus)] = c.volume;
            return;
    }
}

void Mixer::Render(float* out, int frames) noexcept {
    ProcessCommands();
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    if (frames <= 0) return;

    const float master = _busVolume[0];
    const std::array<float, kMixBusCount> busGain{master, _busVolume[1] * master,
                                                  _busVolume[2] * master};
    int active = 0;
    for (int i = 0; i < static_cast<int>(_voices.size()); ++i) {
        Voice& v = _voices[i];
        if (!v.IsActive()) continue;
        const float target = v.volume * v.eventVolume * busGain[static_cast<int>(v.bus)];
        // Compared with the ramp's target, not its present value, so a ramp under way is not
        // restarted by each buffer.
        if (target != v.gain.target) {
            if (v.state == Voice::State::Waiting)
                v.gain.Set(target);  // nothing heard yet: no ramp needed
            else
                v.gain.To(target, kGainRampFrames);
        }
        // _rendered is still the output sample of this buffer's first frame; it moves on only
        // after the voices have mixed.
        const Voice::MixOutcome outcome = v.Mix(out, _rendered, frames);
        if (outcome.late) _counters.lateStarts.fetch_add(1, std::memory_order_relaxed);
        if (outcome.ended)
            Release(i);
        else
            ++active;
    }
    // The sum of the voices can leave the output range: 0.8 + 0.7 = 1.5 becomes 1.0.
    for (int k = 0; k < frames * kChannels; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
    _rendered += frames;
    _counters.activeVoices.store(active, std::memory_order_relaxed);
}

}  // namespace lt::platform::audio
