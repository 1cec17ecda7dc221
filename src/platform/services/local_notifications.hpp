#pragma once
// The local notification scheduler stand-in. Channels and scheduled notifications are kept in the
// preference store (one JSON text under kStoreKey, saved at every change), so they outlive the
// run as the system's scheduler would keep them. While the game runs, Poll(now) shows the
// notifications that fell due — on the desktop through notify-send when it is installed (and
// ServiceControl::DesktopNotifications()), else as a log line — and moves repeating ones to
// their next time. Each change is traced as "notification" (type scheduled, cancelled or shown).
#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/services/notification.hpp"

namespace lt::platform {

class LocalNotifications {
public:
    static constexpr const char* kStoreKey = "platform.notifications";

    // Adds the channel or replaces the one with the same id.
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    static std::vector<NotificationChannel> Channels();

    // Schedules the notification on a registered channel; returns its id (1, 2, ...), or -1 with
    // an error line when the channel is not registered.
    static int SendNotification(const Notification& notification, const std::string& channelId);
    // Removes a scheduled notification; an unknown id (or one already shown) is ignored.
    static void CancelNotification(int id);
    static void CancelAllNotifications();

    // Ordered by fire time.
    static std::vector<ScheduledNotification> Scheduled();
    // One line per scheduled notification after a header: id, channel, title, text, fire time
    // (ISO 8601 local with offset) and repeat interval in seconds, separated by tabs.
    static void WriteList(std::ostream& out);

    // Shows what is due at `now`; returns how many were shown. Main thread.
    static int Poll(std::chrono::system_clock::time_point now);
};

}  // namespace lt::platform
