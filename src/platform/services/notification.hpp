/*
 * Plain value types that travel through the scheduler: a ScheduledNotification wraps the caller's
 * Notification with an id and a channel.
 */
#pragma once
// What the local notification scheduler keeps: channels and notifications.
#include <chrono>
#include <string>

namespace lt::platform {

enum class Importance { None, Low, Default, High };
enum class NotificationStyle { None, BigTextStyle };

struct NotificationChannel {
    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    NotificationStyle style = NotificationStyle::None;
    std::chrono::system_clock::time_point fireTime;
    std::chrono::seconds repeatInterval{0};  // 0: fires once
};

struct ScheduledNotification {
    // Handed-out ids start at 1, so the default 0 stands for none.
    int id = 0;
    std::string channel;
    Notification notification;
};

}  // namespace lt::platform
