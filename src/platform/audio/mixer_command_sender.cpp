#include "platform/audio/mixer_command_sender.hpp"

namespace lt::platform::audio {

void MixerCommandSender::Send(const MixerCommand& command) {
    Flush();
    // Anything waiting goes first, or the mixer would see commands out of order.
    if (!_backlog.empty() || !_mixer.TryPush(command)) _backlog.push_back(command);
}

void MixerCommandSender::Flush() {
    while (!_backlog.empty() && _mixer.TryPush(_backlog.front())) _backlog.pop_front();
}

}  // namespace lt::platform::audio
