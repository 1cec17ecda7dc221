/*
 * Schedules, replaces and cancels local reminders and lists what is scheduled. The saved settings
 * tie it together: enablePn decides whether anything is scheduled, and androidPnIndexes maps a
 * reminder's name to the id the device scheduler returned, which is what a later cancel needs. The
 * first request registers the channel, switches enablePn on and lets the game manager arm the
 * come-back reminder. Without a game manager the settings are out of reach, and scheduling and
 * cancelling do nothing.
 */
#include "services/push_notification_manager.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <ostream>

#include "platform/log.hpp"
#include "platform/services/local_notifications.hpp"
#include "platform/services/local_time_text.hpp"
#include "platform/store/player_prefs.hpp"
#include "player/database.hpp"
#include "player/game_manager.hpp"

namespace lt {
namespace {

using platform::LocalNotifications;

// Points into the live game data, so a write through it is kept on disk only after
// Database::SaveData. Null without a game manager, which callers must check.
SettingData* SavedSettings(GameManager* gm) {
    return gm ? &gm->data.setting : nullptr;
}

// A date-time without offset is read as local wall time, like one with the local offset.
platform::WallClock::TimePoint ToTimePoint(const platform::DateTime& time) {
    // Goes through text because the ISO form of such a value carries no offset and is parsed as
    // local time. If parsing fails, the value's own conversion below is used.
    if (time.kind() == platform::DateTime::Kind::Unspecified)
        if (auto local = platform::WallClock::ParseIso8601(time.ToIso8601())) return *local;
    return time.ToTimePoint();
}

// One cell of the listing: no tab or line break of a text may split its line.
std::string Cell(std::string text) {
    // Each such character becomes one space, so "a\tb" is listed as "a b" and the column count
    // stays the same.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

void PushNotificationManager::StartRequest() {
    auto* setting = SavedSettings(Gm());
    if (!setting) return;
    // Saved before the channel is set up, so the request counts as made even if the steps after it
    // do not complete.
    setting->requestedPn = true;
    Database::SaveData();
    RequestAuthorization();
}

void PushNotificationManager::RequestAuthorization() {
    RequestNotificationChannelForAndroid();
}

void PushNotificationManager::RequestNotificationChannelForAndroid() {
    platform::NotificationChannel channel;
    channel.id = NotificationChannel;
    channel.name = kChannelName;
    channel.importance = platform::Importance::High;
    channel.description = kChannelDescription;
    LocalNotifications::RegisterNotificationChannel(channel);

    auto* gm = Gm();
    auto* setting = SavedSettings(gm);
    if (!setting) return;
    // Must be set before the game manager arms the reminder below: ScheduleNotification returns
    // early while enablePn is false.
    setting->enablePn = true;
    Database::SaveData();
    gm->SetupRemindOfflinePushNotification();
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type,
                                                   const std::string& title,
                                                   const std::string& content, long long timer,
                                                   long long interval) {
    // Turns the delay into a fixed moment and leaves the enablePn check, the id and the save to
    // the overload below.
    ScheduleNotification(type, title, content,
                         platform::DateTime::Now().AddSeconds(static_cast<double>(timer)),
                         interval);
}

void PushNotificationManager::ScheduleNotification(PushNotificationType type,
                                                   const std::string& title,
                                                   const std::string& content,
                                                   const platform::DateTime& triggerTime,
                                                   long long interval) {
    auto* setting = SavedSettings(Gm());
    if (!setting || !setting->enablePn) return;
    platform::Log::Debug("PSN >Set Notification: " + content + " - At " + triggerTime.ToIso8601());

    platform::Notification notification;
    notification.title = title;
    notification.text = content;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    notification.style = platform::NotificationStyle::BigTextStyle;
    notification.fireTime = ToTimePoint(triggerTime);
    // With 0 or a negative interval the notification keeps its initial repeatInterval.
    if (interval >= 1) notification.repeatInterval = std::chrono::seconds(interval);

    int id = LocalNotifications::SendNotification(notification, NotificationChannel);
    // One id is kept per type. Scheduling the same type again overwrites the id without cancelling
    // the earlier notification, so a caller that wants to replace one must cancel first, as
    // ArmRemindComeback does.
    setting->androidPnIndexes[PushNotificationTypeName(type)] = id;
    Database::SaveData();
}

bool PushNotificationManager::CancelNotification(PushNotificationType noti) {
    auto* setting = SavedSettings(Gm());
    if (!setting) return false;
    const char* key = PushNotificationTypeName(noti);
    int id = 0;
    // No stored id means nothing to cancel. The false result tells the caller that the settings
    // did not change and need no save.
    if (!setting->androidPnIndexes.TryGetValue(key, id)) return false;
    LocalNotifications::CancelNotification(id);
    setting->androidPnIndexes.erase(key);
    return true;
}

int PushNotificationManager::SecondToRemindComeback(int maxOfflineRemindMinute) {
    // Minutes to seconds plus half an hour: 120 gives 7200 + 1800 = 9000. The sum is made in 64
    // bits because a large minute count times 60 would overflow int; the clamp then brings it back
    // into range, and -30 minutes or less gives 0.
    long long seconds = static_cast<long long>(maxOfflineRemindMinute) * 60 + 1800;
    return static_cast<int>(std::clamp<long long>(seconds, 0, INT_MAX));
}

void PushNotificationManager::ArmRemindComeback(int secondToRemindComeback) {
    // Cancelling comes first because scheduling overwrites the stored id, after which the old
    // reminder could no longer be found.
    bool cancelled = CancelNotification(PushNotificationType::RemindComeback);
    // With notifications off nothing is scheduled (and saved) in its place: the cancel is
    // saved by itself, or the store would keep the id of a reminder that no longer exists.
    auto* setting = SavedSettings(Gm());
    if (cancelled && setting && !setting->enablePn) Database::SaveData();
    // The delay is widened before it is multiplied, so the interval cannot overflow int. A delay
    // of 9000 seconds (150 minutes) repeats every 540000 seconds (150 hours); a delay of 0 gives
    // interval 0 and so sets no repeat.
    ScheduleNotification(PushNotificationType::RemindComeback, kRemindComebackTitle,
                         kRemindComebackText, static_cast<long long>(secondToRemindComeback),
                         static_cast<long long>(secondToRemindComeback) * 60);
}

void PushNotificationManager::WriteScheduledList(std::ostream& out) {
    // Which reminder each id belongs to, from the saved game as it is stored (read only).
    std::map<int, std::string> typeOfId;
    // Read from the store rather than from the game manager, so the listing works without one. If
    // the key is absent or the text cannot be read, the map stays empty and each type is shown as
    // "-".
    GameData saved;
    if (platform::PlayerPrefs::HasKey(Database::kKey) &&
        DeserializeGameData(platform::PlayerPrefs::GetString(Database::kKey), saved))
        for (const auto& [name, id] : saved.setting.androidPnIndexes) typeOfId[id] = name;

    out << "type\tid\tchannel\ttitle\ttext\tfire_at\trepeat_s\n";
    for (const auto& s : LocalNotifications::Scheduled()) {
        // A scheduled notification whose id is not in the saved map is still listed, with "-" as
        // its type.
        auto type = typeOfId.find(s.id);
        out << (type == typeOfId.end() ? "-" : Cell(type->second)) << '\t' << s.id << '\t'
            << Cell(s.channel) << '\t' << Cell(s.notification.title) << '\t'
            << Cell(s.notification.text) << '\t'
            << platform::FormatLocalIso8601(s.notification.fireTime) << '\t'
            << s.notification.repeatInterval.count() << '\n';
    }
}

}  // namespace lt
