#pragma once
// Local reminder notifications through the device's scheduler. Registers the game's channel the
// first time, remembers which scheduled notification belongs to which reminder (in the saved
// settings) so that a reminder can be replaced, and schedules nothing while notifications are
// switched off there.
#include <iosfwd>
#include <string>

#include "foundation/zo_behaviour.hpp"
#include "platform/date_time.hpp"
#include "services/push_notification_type.hpp"

namespace lt {

class PushNotificationManager : public ZOSingleton<PushNotificationManager> {
public:
    static constexpr const char* NotificationChannel = "GameNotification";

    // First-time set-up: marks the request as made, saves, then asks for authorization.
    void StartRequest();
    void RequestAuthorization();
    // Registers the channel, enables notifications, saves, then has the game manager arm the
    // come-back reminder.
    void RequestNotificationChannelForAndroid();

    // Fires `timer` seconds from now; repeats every `interval` seconds when that is 1 or more.
    void ScheduleNotification(PushNotificationType type, const std::string& title,
                              const std::string& content, long long timer, long long interval);
    // Fires at the local date-time `triggerTime`.
    void ScheduleNotification(PushNotificationType type, const std::string& title,
                              const std::string& content, const platform::DateTime& triggerTime,
                              long long interval);
    // Cancels the notification stored for the reminder; the removal is saved by the next save.
    bool CancelNotification(PushNotificationType noti);

    // The come-back reminder, armed by the game manager at every start: it fires
    // maxOfflineRemindMinute + 30 minutes after the start and then repeats every
    // maxOfflineRemindMinute + 30 hours (60 times the first delay).
    static constexpr const char* kRemindComebackTitle = "Where are you?";
    static constexpr const char* kRemindComebackText =
        "You have received a surprise gift. Claim it now!";
    static int SecondToRemindComeback(int maxOfflineRemindMinute);
    // Replaces the stored come-back reminder by one `secondToRemindComeback` seconds from now
    // (none while notifications are off). The caller saves.
    void ArmRemindComeback(int secondToRemindComeback);

    // The scheduled notifications with the reminder each belongs to (`looptroupe
    // --notifications`): a header, then one tab-separated line per notification with type, id,
    // channel, title, text, fire time (ISO 8601 local) and repeat interval in seconds.
    static void WriteScheduledList(std::ostream& out);

    static constexpr const char* kChannelName = "Orbel Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";
};

}  // namespace lt
