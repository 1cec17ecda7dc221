#pragma once
// The main thread's end of the command ring. When the ring is full the commands wait in a
// backlog on the main thread, in order, and go out as the mixer makes room: a burst of any
// size loses nothing.
#include <deque>

#include "platform/audio/mixer.hpp"

namespace lt::platform::audio {

class MixerCommandSender {
public:
    explicit MixerCommandSender(Mixer& mixer) : _mixer(mixer) {}

    void Send(const MixerCommand& command);
    // Moves as much of the backlog into the ring as fits.
    void Flush();
    std::size_t BacklogSize() const { return _backlog.size(); }

private:
    Mixer& _mixer;
    std::deque<MixerCommand> _backlog;
};

}  // namespace lt::platform::audio
