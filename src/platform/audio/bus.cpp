/*
 * Forwards each call, with the handle itself, to the engine that made it; without an engine,
 * setters do nothing and getters return false, 0 or an empty path.
 */
#include "platform/audio/bus.hpp"

#include "platform/audio/audio_engine.hpp"

namespace lt::platform {

bool Bus::IsValid() const {
    return _engine && _engine->BusIsValid(*this);
}
void Bus::SetVolume(float volume) {
    if (_engine) _engine->BusSetVolume(*this, volume);
}
float Bus::GetVolume() const {
    return _engine ? _engine->BusGetVolume(*this) : 0.0f;
}
void Bus::StopAllEvents(bool allowFadeOut) {
    if (_engine) _engine->BusStopAllEvents(*this, allowFadeOut);
}
std::string Bus::Path() const {
    return IsValid() ? audio::MixBusPath(static_cast<audio::MixBus>(_index)) : "";
}

}  // namespace lt::platform
