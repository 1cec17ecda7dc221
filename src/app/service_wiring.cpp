/*
 * Applies the service options from the command line at start, adds a script command that switches
 * the network, and polls for due notifications at the end of frames.
 */
#include "app/service_wiring.hpp"

#include <iostream>

#include "app/automation/automation.hpp"
#include "platform/engine.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/service_control.hpp"
#include "platform/time.hpp"
#include "platform/wall_clock.hpp"
#include "services/push_notification_manager.hpp"

namespace lt::app {
namespace {

// A value that is not a boolean fails the command and leaves the network state as it was.
platform::Coroutine NetworkCommand(const nlohmann::json& line, CommandContext& ctx) {
    if (!line["network"].is_boolean()) {
        ctx.Fail("\"network\" needs true or false");
        co_return;
    }
    platform::ServiceControl::SetNetworkAvailable(line["network"].get<bool>());
    co_return;
}

}  // namespace

void WireServices(const Options& options) {
    if (options.offline) platform::ServiceControl::SetNetworkAvailable(false);
    if (!options.remoteConfig.empty())
        platform::ServiceControl::SetRemoteConfigSource(options.remoteConfig);
    Automation::RegisterCommand("network", NetworkCommand);
    // Due notifications are shown while the game runs.
    platform::Engine::AddHook(platform::Engine::Phase::FrameEnd, [] {
        // Static, so the time carries over from frame to frame: the poll runs on the first frame
        // and then at most once a second. Unscaled time keeps it going while the game's time is
        // slowed or stopped.
        static double nextPoll = 0;
        if (platform::Time::unscaledTime() < nextPoll) return;
        nextPoll = platform::Time::unscaledTime() + 1.0;
        platform::LocalNotifications::Poll(platform::WallClock::Now());
    });
}

int ListNotifications() {
    PushNotificationManager::WriteScheduledList(std::cout);
    return 0;
}

}  // namespace lt::app
