/*
 * Passes each call on to the engine together with the handle, so the instance's state stays with
 * the engine and copies of a handle act on the same instance. Without an engine, actions do
 * nothing and queries return a neutral value.
 */
#include "platform/audio/event_instance.hpp"

#include "platform/audio/audio_engine.hpp"

namespace lt::platform {

bool EventInstance::IsValid() const {
    return _engine && _engine->InstanceIsValid(*this);
}
void EventInstance::Start() {
    if (_engine) _engine->InstanceStart(*this, nullptr);
}
void EventInstance::StartAt(double gameTime) {
    // The non-null pointer tells the engine to use this time instead of the current frame's. It
    // points at the parameter, so it is good only during the call.
    if (_engine) _engine->InstanceStart(*this, &gameTime);
}
void EventInstance::Stop(bool allowFadeOut) {
    if (_engine) _engine->InstanceStop(*this, allowFadeOut);
}
void EventInstance::SetPaused(bool paused) {
    if (_engine) _engine->InstanceSetPaused(*this, paused);
}
bool EventInstance::GetPaused() const {
    return _engine && _engine->InstanceGetPaused(*this);
}
void EventInstance::SetVolume(float volume) {
    if (_engine) _engine->InstanceSetVolume(*this, volume);
}
float EventInstance::GetVolume() const {
    return _engine ? _engine->InstanceGetVolume(*this) : 0.0f;
}
void EventInstance::Release() {
    if (_engine) _engine->InstanceRelease(*this);
}
void EventInstance::SetPerformer(int stageIndex) {
    if (_engine) _engine->InstanceSetPerformer(*this, stageIndex);
}
SoundEventId EventInstance::EventId() const {
    return _engine ? _engine->InstanceEventId(*this) : SoundEventId{};
}
std::int64_t EventInstance::StartSample() const {
    return _engine ? _engine->InstanceStartSample(*this) : -1;
}

}  // namespace lt::platform
