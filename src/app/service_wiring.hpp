#pragma once
// Connects the command line and the automation script to the service stand-ins.
#include "app/command_line.hpp"

namespace lt::app {

// --offline, --remote-config; the `network` script command; the notification poll per frame.
void WireServices(const Options& options);
// --notifications: prints the scheduled notifications.
int ListNotifications();

}  // namespace lt::app
