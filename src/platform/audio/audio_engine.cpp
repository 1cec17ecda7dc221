/*
 * Turns calls on sound handles into timed commands for a mixer and decides at which output sample
 * each sound begins. BeginFrame collects ended voices, checks the device and ties game time to the
 * output clock; calls during the frame queue commands; EndFrame sends them and, without a device,
 * mixes the frame's audio itself. With a device, its own thread pulls audio from the same mixer,
 * and the two sides meet in the command sender, the mixer's reports and counters, the output clock
 * and the recorder.
 */
#include "platform/audio/audio_engine.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/audio_recorder.hpp"
#include "platform/audio/audio_timeline.hpp"
#include "platform/audio/instance_table.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/audio/mixer_command_sender.hpp"
#include "platform/audio/output_clock.hpp"
#include "platform/log.hpp"
#include "platform/trace.hpp"

namespace lt::platform {

using namespace audio;

namespace {

// Lock-step renders in blocks of this size; the frame's length decides how many.
constexpr int kLockStepBlockFrames = 512;
// A device that has not asked for audio over this many frames and seconds is gone; the engine
// carries on silent.
constexpr int kDeviceStallFrames = 30;
constexpr double kDeviceStallSeconds = 1.0;
constexpr float kMaxVolume = 4.0f;

// Keeps bad factors away from the mixer: NaN, infinities and negatives become silence, the rest is
// capped. So -1 gives 0 and 9 gives 4, while positive infinity gives 0 and not the cap, because
// the finite test comes first.
float CleanVolume(float volume) {
    if (!std::isfinite(volume) || volume < 0.0f) return 0.0f;
    return std::min(volume, kMaxVolume);
}

// Steady time and not the wall clock: OutputClockAt subtracts two of these readings, and a change
// of the system date must not move its estimate.
std::int64_t SteadyNowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Holds the state that Reset throws away and builds anew. It is also the renderer handed to the
// device, so RenderAudio runs on the device thread while the engine's own calls use the same
// mixer, recorder and clock.
struct AudioEngine::Impl final : AudioRenderer {
    explicit Impl(const AudioEngineConfig& config)
        : mixer(Mixer::Config{config.voiceLimit, config.instanceCapacity, config.commandCapacity}),
          sender(mixer),
          instances(config.instanceCapacity),
          timeline(kSampleRate),
          random(config.randomSeed),
          lockStepLead(std::llround(config.lockStepLeadSeconds * kSampleRate)),
          deviceAllowance(std::llround(config.deviceFrameAllowanceSeconds * kSampleRate)),
          block(static_cast<std::size_t>(kLockStepBlockFrames) * kChannels) {
        timeline.SetLead(lockStepLead);
    }

    // The body runs before the members are destroyed, so the device thread has stopped rendering
    // through them by then.
    ~Impl() override { StopDevice(); }

    // Device thread.
    void RenderAudio(float* out, int frames) noexcept override {
        mixer.Render(out, frames);
        recorder.Capture(out, frames);
        // Published after the mix, so the count includes the buffer just written. That buffer is
        // still to be played, which is why OutputClockAt subtracts one buffer to get the position
        // being heard.
        clock.Publish(mixer.RenderedFrames(), SteadyNowNs());
    }

    void StopDevice() {
        if (!device) return;
        device->Stop();  // after this the device thread no longer touches the mixer
        device.reset();
        // Nothing more can be captured now, so this last drain picks up the tail of the recording.
        recorder.DrainCapture();
    }

    // Where the output stands at the unscaled time of this frame.
    double OutputClockAt(double unscaledTime) {
        if (device) {
            const OutputClock::Reading r = clock.Read();
            const double buffer = device->BufferFrames();
            // Between buffers the device plays on smoothly; estimate its position from the time
            // of the last buffer, one buffer behind the write position.
            double estimate = r.frames + (SteadyNowNs() - r.steadyNs) * 1e-9 * kSampleRate - buffer;
            // Holds the estimate inside the last buffer. With 10,000 frames rendered and a
            // 512-frame buffer it moves from 9,488 to 10,000 and waits there if the next buffer is
            // late.
            return std::clamp(estimate, r.frames - buffer, static_cast<double>(r.frames));
        }
        // Time going backwards (a reset clock) starts a new stretch where the output stands.
        if (!lockStepStarted || unscaledTime < lastUnscaledTime) {
            lockStepStarted = true;
            lockStepBaseSample = mixer.RenderedFrames();
            lockStepBaseTime = unscaledTime;
        }
        return lockStepBaseSample + (unscaledTime - lockStepBaseTime) * kSampleRate;
    }

    // The first sample a start sent now can still reach.
    std::int64_t EarliestSample() const {
        // One buffer past the published count, because the device thread may already be mixing the
        // next one: 10,000 rendered with a 512-frame buffer gives 10,512. Lock-step mixes in
        // EndFrame on the caller's thread, so there the next unmixed sample is still open.
        if (device) return clock.Read().frames + device->BufferFrames();
        return mixer.RenderedFrames();
    }

    // Applies the mixer's notices of ended voices to the instance table. Until it runs, a finished
    // sound keeps its slot and its handle still reads as valid, so instance creation and the
    // validity check call it first.
    void DrainReports() {
        MixerReport report;
        while (mixer.TryPopReport(report)) {
            InstanceRecord* r = instances.Find(report.slot, report.generation);
            // The instance this voice belonged to is no longer in the table under that generation;
            // a newer one in the same slot must not be touched.
            if (!r) continue;
            r->voiceActive = false;
            r->valid = false;
            instances.FreeIfDone(report.slot);
        }
    }

    void ReportCounters() {
        const auto& c = mixer.counters();
        // Relaxed reads are enough, as the numbers only feed log messages and guard no other data.
        // The messages give the increase since the previous call, not the totals.
        const std::int64_t late = c.lateStarts.load(std::memory_order_relaxed);
        const std::int64_t stolen = c.stolenVoices.load(std::memory_order_relaxed);
        if (late != seenLate)
            Log::Debug(
                "Audio: " + std::to_string(late - seenLate) +
                " sounds began late: their start reached the mixer after their sample was mixed");
        if (stolen != seenStolen)
            Log::Debug("Audio: voice limit reached, " + std::to_string(stolen - seenStolen) +
                       " voices ended early");
        seenLate = late;
        seenStolen = stolen;
    }

    // A device that stops asking for audio while the game keeps running frames is gone. (An
    // application in the background runs no frames, so its quiet device does not count.)
    void CheckDevice(double unscaledTime) {
        if (!device) return;
        const std::int64_t frames = clock.Read().frames;
        // Any progress starts the count again. Before the first frame there is no earlier unscaled
        // time to measure a step from, and a device waiting for the player is quiet for a known
        // reason.
        if (frames != stallFrames || !haveFrame || device->WaitingForPlayer()) {
            stallFrames = frames;
            stallCount = 0;
            stallSeconds = 0.0;
            return;
        }
        ++stallCount;
        // One long frame (coming back from the background) does not make a stall on its own.
        stallSeconds += std::clamp(unscaledTime - lastUnscaledTime, 0.0, 0.1);
        // Both limits must be reached. At 60 frames a second, 30 frames last only half a second
        // and the time limit decides; at 10 frames a second the time is reached after about 10
        // frames and the frame count decides.
        if (stallCount < kDeviceStallFrames || stallSeconds < kDeviceStallSeconds) return;
        Log::Warning("The audio device '" + device->Name() +
                     "' stopped asking for audio; the game runs silent");
        StopDevice();
        stallFrames = -1;
        // Makes the OutputClockAt call that follows in BeginFrame take a new base at the samples
        // mixed so far, so lock-step carries on from where the device stopped.
        lockStepStarted = false;
        timeline.SetLead(lockStepLead);
        timeline.SetDriftLimit(0.0);
        timeline.SetSlew(0.0, 0.0);
        timeline.Invalidate();
    }

    // Mixes up to the sample that matches this frame's unscaled time, so the amount of audio
    // follows the clock the game passes in and not the speed of the machine.
    void RenderLockStep() {
        if (device || !lockStepStarted) return;
        // Everything sent so far is applied before mixing, a backlog beyond the ring included.
        for (;;) {
            // Commands that do not fit the ring wait in the sender. Each pass lets the mixer take
            // what is in the ring, which makes room for the next part.
            sender.Flush();
            mixer.ProcessCommands();
            if (sender.BacklogSize() == 0) break;
        }
        // Computed from the base and not added up frame by frame, so rounding errors do not build
        // up over a long run.
        const std::int64_t target =
            lockStepBaseSample + std::llround((lastUnscaledTime - lockStepBaseTime) * kSampleRate);
        while (mixer.RenderedFrames() < target) {
            // The last block is cut to fit: 1,200 frames are mixed as 512, 512 and 176.
            const int n = static_cast<int>(
                std::min<std::int64_t>(target - mixer.RenderedFrames(), kLockStepBlockFrames));
            mixer.Render(block.data(), n);
            recorder.Write(block.data(), n);
        }
    }

    // Declared before the sender, which is constructed from it; members are built in the order of
    // their declaration.
    Mixer mixer;
    MixerCommandSender sender;
    InstanceTable instances;
    AudioTimeline timeline;
    AudioRecorder recorder;
    OutputClock clock;
    // Set only once a device has started. A null pointer selects lock-step in OutputClockAt,
    // EarliestSample and EndFrame.
    std::unique_ptr<AudioOutput> device;
    std::unordered_map<SoundEventId, std::shared_ptr<const SoundEventDescription>> events;
    std::vector<std::shared_ptr<const SampleData>>
        samples;  // kept for the engine's life: voices read them
    // Ids already warned about, so a missing sound requested every frame is logged once. AddBank
    // removes an id when a bank supplies it.
    std::unordered_set<SoundEventId> warnedUnknown;
    bool warnedFull = false;
    std::mt19937_64 random;
    std::array<float, kMixBusCount> busVolume{1.0f, 1.0f, 1.0f};
    std::int64_t lockStepLead;
    std::int64_t deviceAllowance;
    bool lockStepStarted = false;
    std::int64_t lockStepBaseSample = 0;
    double lockStepBaseTime = 0.0;
    bool haveFrame = false;
    // Game time of the latest BeginFrame: the default time for starts and the moment at which a
    // pause takes effect.
    double frameGameTime = 0.0;
    // Unscaled time of the latest BeginFrame; CheckDevice measures its step from it and
    // RenderLockStep derives its target from it.
    double lastUnscaledTime = 0.0;
    // A value no frame count has, so the next check sees a change and begins a new count.
    std::int64_t stallFrames = -1;
    int stallCount = 0;
    double stallSeconds = 0.0;
    std::int64_t seenLate = 0;
    std::int64_t seenStolen = 0;
    std::vector<float> block;
};

AudioEngine& AudioEngine::Get() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine(const AudioEngineConfig& config)
    : _config(config), _impl(std::make_unique<Impl>(config)) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::Reset() {
    StopRecording();
    _impl.reset();  // closes the device first
    // The new state has no events and no device: banks must be added again, and the engine runs in
    // lock-step until UseDevice succeeds.
    _impl = std::make_unique<Impl>(_config);
    // The new table hands out slots and generations afresh, and these could equal those in an old
    // handle. The epoch is what tells them apart.
    ++_epoch;
}

bool AudioEngine::LoadBank(const std::string& path, std::string* error) {
    std::string why;
    auto bank = SoundBank::Load(path, &why);
    if (!bank) {
        Log::Error(why);
        if (error) *error = why;
        return false;
    }
    AddBank(*bank);
    return true;
}

void AudioEngine::AddBank(const SoundBank& bank) {
    for (const auto& event : bank.Events()) {
        // The later bank wins for an id. Samples of the replaced event stay in the samples list,
        // since voices may still be reading them.
        auto [it, added] = _impl->events.insert_or_assign(event->id, event);
        if (!added)
            Log::Info("Sound event " + event->id.ToHex() + " (" + event->name +
                      ") replaced by the bank '" + bank.Path() + "'");
        for (const auto& sample : event->samples)
            if (std::find(_impl->samples.begin(), _impl->samples.end(), sample) ==
                _impl->samples.end())
                _impl->samples.push_back(sample);
        _impl->warnedUnknown.erase(event->id);
    }
}

bool AudioEngine::HasEvent(SoundEventId id) const {
    return _impl->events.contains(id);
}

EventInstance AudioEngine::CreateInstance(SoundEventId id) {
    if (id.IsNull()) return {};
    Impl& m = *_impl;
    auto it = m.events.find(id);
    if (it == m.events.end()) {
        if (m.warnedUnknown.insert(id).second)
            Log::Warning("No sound event " + id.ToHex() + " in the loaded banks");
        return {};
    }
    // Frees the slots of voices that have ended, so the table is not found full because of sounds
    // that are already over.
    m.DrainReports();
    auto slot = m.instances.Allocate();
    if (!slot) {
        if (!m.warnedFull)
            Log::Warning("Too many sound instances alive (" +
                         std::to_string(m.instances.Capacity()) +
                         "); new ones stay silent until some end");
        m.warnedFull = true;
        return {};
    }
    m.warnedFull = false;
    InstanceRecord* r = m.instances.Find(slot->slot, slot->generation);
    r->event = it->second;
    const auto& choices = it->second->samples;
    // The sample is chosen here and not at the start, so an instance keeps its choice. An event
    // with one sample draws no random number and leaves the sequence for the others unchanged.
    r->sample =
        choices.size() == 1
            ? choices[0].get()
            : choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(m.random)]
                  .get();
    return EventInstance(this, _epoch, slot->slot, slot->generation);
}

Bus AudioEngine::GetBus(std::string_view path) {
    auto bus = MixBusFromPath(path);
    if (!bus) return {};
    return Bus(this, _epoch, static_cast<int>(*bus));
}

void AudioEngine::BeginFrame(double gameTime, double unscaledTime, float timeScale) {
    Impl& m = *_impl;
    // A NaN or infinity would carry into the clock arithmetic of later frames. Such a frame is
    // skipped whole and the previous times stay in force.
    if (!std::isfinite(gameTime) || !std::isfinite(unscaledTime) || !std::isfinite(timeScale))
        return;
    m.DrainReports();
    // Must come before OutputClockAt, since it may drop the device and so change which clock is
    // read, and before lastUnscaledTime is overwritten, since it needs the previous frame's value.
    m.CheckDevice(unscaledTime);
    m.timeline.BeginFrame(gameTime, unscaledTime, timeScale, m.OutputClockAt(unscaledTime));
    m.sender.Flush();
    m.ReportCounters();
    m.haveFrame = true;
    m.frameGameTime = gameTime;
    m.lastUnscaledTime = unscaledTime;
}

void AudioEngine::EndFrame() {
    Impl& m = *_impl;
    m.sender.Flush();
    if (m.device)
        m.recorder.DrainCapture();
    else
        m.RenderLockStep();
    // After the mix, so sounds that ended within this frame's lock-step audio give up their slots
    // before the next frame.
    m.DrainReports();
}

bool AudioEngine::UseDevice(std::unique_ptr<AudioOutput> output) {
    Impl& m = *_impl;
    if (!output) return false;
    // The old device goes first, so two device threads never render through one mixer. If the new
    // one fails to start, no device is set and EndFrame mixes.
    m.StopDevice();
    // Until the first buffer the device "stands" where lock-step left off.
    m.clock.Publish(m.mixer.RenderedFrames(), SteadyNowNs());
    std::string error;
    if (!output->Start(m, kSampleRate, &error)) {
        Log::Warning("No audio device could be opened (" + error + "); the game runs silent");
        return false;
    }
    m.device = std::move(output);
    const int buffer = m.device->BufferFrames();
    // EarliestSample lies a whole buffer past the published count, so with a lead shorter than
    // that, starts would be pushed to that limit and lose their exact spacing. The allowance is
    // added on top.
    m.timeline.SetLead(buffer + m.deviceAllowance);
    // Buffer-sized steps and thread wake-up jitter are normal; a real drift is much larger.
    m.timeline.SetDriftLimit(2.0 * buffer + 0.015 * kSampleRate);
    // Half a sample per frame follows a clock off by several hundred ppm.
    m.timeline.SetSlew(buffer / 2.0 + 48.0, 0.5);
    // Anchors taken against the previous output clock do not hold for this device.
    m.timeline.Invalidate();
    m.lockStepStarted = false;
    Log::Info("Audio output '" + m.device->Name() + "': " + std::to_string(kSampleRate) +
              " Hz stereo, " + std::to_string(buffer) + "-frame buffer, " +
              std::to_string(static_cast<int>(std::lround(OutputLatencySeconds() * 1000))) +
              " ms from start to speaker");
    return true;
}

bool AudioEngine::IsDeviceActive() const {
    return _impl->device != nullptr;
}

double AudioEngine::OutputLatencySeconds() const {
    const double lead = static_cast<double>(_impl->timeline.Lead()) / kSampleRate;
    return lead + (_impl->device ? _impl->device->LatencySeconds() : 0.0);
}

bool AudioEngine::StartRecording(const std::string& path, std::string* error) {
    std::string why;
    if (!_impl->recorder.Open(path, kSampleRate, &why)) {
        Log::Error(why);
        if (error) *error = why;
        return false;
    }
    return true;
}

void AudioEngine::StopRecording() {
    _impl->recorder.Close();
}

bool AudioEngine::IsRecording() const {
    return _impl->recorder.IsOpen();
}

// Follows the same rule as InstanceStart, so it tells where a sound started now for that game time
// would begin.
std::int64_t AudioEngine::SampleForGameTime(double gameTime) const {
    return std::max(_impl->timeline.SampleFor(gameTime), _impl->EarliestSample());
}

std::int64_t AudioEngine::SamplesProduced() const {
    return _impl->device ? _impl->clock.Read().frames : _impl->mixer.RenderedFrames();
}

AudioStats AudioEngine::Stats() const {
    const auto& c = _impl->mixer.counters();
    AudioStats s;
    s.activeVoices = c.activeVoices.load(std::memory_order_relaxed);
    s.lateStarts = c.lateStarts.load(std::memory_order_relaxed);
    s.stolenVoices = c.stolenVoices.load(std::memory_order_relaxed);
    s.cutVoices = c.cutVoices.load(std::memory_order_relaxed);
    s.liveInstances = _impl->instances.LiveCount();
    s.commandBacklog = _impl->sender.BacklogSize();
    s.anchorCount = _impl->timeline.AnchorCount();
    return s;
}

// ---- instances -------------------------------------------------------------------------

InstanceRecord* AudioEngine::Live(const EventInstance& h) {
    // The epoch is compared before the table is searched, as a slot number from before a reset
    // means nothing in the new table.
    if (h._engine != this || h._epoch != _epoch) return nullptr;
    InstanceRecord* r = _impl->instances.Find(h._slot, h._generation);
    // A record can outlive its handle: after a stop or release the voice may still be sounding,
    // yet the handle already counts as dead.
    return r && r->valid ? r : nullptr;
}

bool AudioEngine::InstanceIsValid(const EventInstance& h) {
    if (h._engine != this || h._epoch != _epoch) return false;
    _impl->DrainReports();
    return Live(h) != nullptr;
}

void AudioEngine::InstanceStart(const EventInstance& h, const double* gameTime) {
    Impl& m = *_impl;
    InstanceRecord* r = Live(h);
    // An instance starts once; a second call is ignored, even while the first start still lies in
    // the future.
    if (!r || r->started) return;
    const double when = gameTime ? *gameTime : m.frameGameTime;
    const std::int64_t due = m.timeline.SampleFor(when);
    // For example, a sound due at 10,000 when the first open sample is 10,300 starts at 10,300 and
    // skips its first 300 frames.
    const std::int64_t sample = std::max(due, m.EarliestSample());
    r->started = true;
    r->voiceActive = true;
    r->startSample = sample;

    MixerCommand c;
    c.kind = MixerCommand::Kind::Start;
    c.bus = r->event->bus;
    c.flag = r->paused;
    c.slot = h._slot;
    c.generation = h._generation;
    c.volume = r->volume;
    c.eventVolume = r->event->volume;
    c.fadeOutFrames =
        static_cast<std::int32_t>(std::llround(r->event->fadeOutSeconds * kSampleRate));
    c.startSample = sample;
    // Due before the first sample still open (after a hitch): start that far into the sound, so
    // it plays in phase with the layers that started on time.
    c.skipFrames = sample - due;
    // Only a pointer travels to the mixer; the engine's samples list keeps the data alive while
    // voices read it.
    c.sample = r->sample;
    m.sender.Send(c);

    if (Trace::Enabled()) {
        nlohmann::json fields{{"event", r->event->id.ToHex()},
                              {"bus", MixBusPath(r->event->bus)},
                              {"sample", sample}};
        if (r->performer >= 0) fields["performer"] = r->performer;
        if (sample > due) fields["offset"] = sample - due;
        Trace::Emit("sound_start", fields);
    }
}

void AudioEngine::InstanceStop(const EventInstance& h, bool allowFadeOut) {
    InstanceRecord* r = Live(h);
    if (!r) return;
    // The handle is dead at once, even if the voice goes on to fade out. voiceActive stays set
    // until the mixer reports the end, and DrainReports then tries again to free the record.
    r->valid = false;
    if (r->voiceActive) {
        MixerCommand c;
        c.kind = MixerCommand::Kind::Stop;
        c.flag = allowFadeOut;
        c.slot = h._slot;
        c.generation = h._generation;
        _impl->sender.Send(c);
    }
    _impl->instances.FreeIfDone(h._slot);
}

void AudioEngine::InstanceSetPaused(const EventInstance& h, bool paused) {
    InstanceRecord* r = Live(h);
    if (!r || r->paused == paused) return;
    r->paused = paused;
    // With no voice yet there is nothing to tell the mixer; the flag stays in the record and goes
    // out with the Start command. Volume works the same way.
    if (!r->voiceActive) return;
    MixerCommand c;
    c.kind = MixerCommand::Kind::SetPaused;
    c.flag = paused;
    // At this frame's own sample, the one its new starts are anchored to, not at the start of
    // the block being mixed: held and new sounds stay on one grid.
    c.startSample =
        std::max(_impl->timeline.SampleFor(_impl->frameGameTime), _impl->EarliestSample());
    c.slot = h._slot;
    c.generation = h._generation;
    _impl->sender.Send(c);
}

bool AudioEngine::InstanceGetPaused(const EventInstance& h) {
    InstanceRecord* r = Live(h);
    return r && r->paused;
}

void AudioEngine::InstanceSetVolume(const EventInstance& h, float volume) {
    InstanceRecord* r = Live(h);
    if (!r) return;
    // Cleaned before the comparison, so setting 5 and then 6, both capped to 4, sends a single
    // command.
    volume = CleanVolume(volume);
    if (r->volume == volume) return;
    r->volume = volume;
    if (!r->voiceActive) return;
    MixerCommand c;
    c.kind = MixerCommand::Kind::SetVolume;
    c.volume = volume;
    c.slot = h._slot;
    c.generation = h._generation;
    _impl->sender.Send(c);
}

float AudioEngine::InstanceGetVolume(const EventInstance& h) {
    InstanceRecord* r = Live(h);
    return r ? r->volume : 0.0f;
}

// Gives up the handle without stopping the sound: no command is sent, so a started voice plays on
// and its record waits for the mixer's report. An instance that was not started has no voice to
// wait for.
void AudioEngine::InstanceRelease(const EventInstance& h) {
    InstanceRecord* r = Live(h);
    if (!r) return;
    r->valid = false;
    _impl->instances.FreeIfDone(h._slot);
}

void AudioEngine::InstanceSetPerformer(const EventInstance& h, int stageIndex) {
    if (InstanceRecord* r = Live(h)) r->performer = stageIndex;
}

SoundEventId AudioEngine::InstanceEventId(const EventInstance& h) {
    InstanceRecord* r = Live(h);
    return r ? r->event->id : SoundEventId{};
}

std::int64_t AudioEngine::InstanceStartSample(const EventInstance& h) {
    InstanceRecord* r = Live(h);
    // The answer is -1 for a dead handle or one not yet started, because 0 is a valid start
    // sample.
    return r && r->started ? r->startSample : -1;
}

// ---- buses ------------------------------------------------------------------------------

bool AudioEngine::BusIsValid(const Bus& b) const {
    return b._engine == this && b._epoch == _epoch && b._index >= 0 && b._index < kMixBusCount;
}

void AudioEngine::BusSetVolume(const Bus& b, float volume) {
    if (!BusIsValid(b)) return;
    volume = CleanVolume(volume);
    // Kept on this side as well, so BusGetVolume can answer without asking the mixer.
    _impl->busVolume[b._index] = volume;
    MixerCommand c;
    c.kind = MixerCommand::Kind::SetBusVolume;
    c.bus = static_cast<MixBus>(b._index);
    c.volume = volume;
    _impl->sender.Send(c);
}

float AudioEngine::BusGetVolume(const Bus& b) const {
    return BusIsValid(b) ? _impl->busVolume[b._index] : 0.0f;
}

void AudioEngine::BusStopAllEvents(const Bus& b, bool allowFadeOut) {
    if (!BusIsValid(b)) return;
    const MixBus bus = static_cast<MixBus>(b._index);
    MixerCommand c;
    c.kind = MixerCommand::Kind::StopBus;
    c.bus = bus;
    c.flag = allowFadeOut;
    _impl->sender.Send(c);
    // The handles read as stopped at once, as a single Stop would make them.
    _impl->instances.ForEachLive([&](std::uint32_t slot, InstanceRecord& r) {
        // Instances created but not started stay valid, as they have no voice to stop and can
        // still be started. The bus test goes by what feeds the stopped bus, so it is not limited
        // to events placed directly on it.
        if (!r.valid || !r.started || !MixBusFeeds(r.event->bus, bus)) return;
        r.valid = false;
        _impl->instances.FreeIfDone(slot);
    });
}

}  // namespace lt::platform
