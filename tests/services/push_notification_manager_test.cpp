/*
 * Exercises the scheduling of local notifications in a headless world whose clock is set by hand.
 * The tests share one path: a game start creates the manager, a first request registers the
 * channel and enables notifications, and arming then schedules a reminder. Results are compared in
 * three places that must agree: the notification service's own list, the settings in memory and
 * the settings read back from the store. The request has to come before arming, because with
 * notifications disabled nothing is scheduled.
 */
#include "services/push_notification_manager.hpp"

#include <sstream>

#include "platform/services/local_notifications.hpp"
#include "platform/services/local_time_text.hpp"
#include "player/database.hpp"
#include "services_world.hpp"

namespace lt {
namespace {

using platform::LocalNotifications;
using std::chrono::seconds;

class PushNotificationManagerTest : public testing::ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        StartGame();
    }

    // A start of the game: the saved data is loaded (or created) by the game manager.
    void StartGame() {
        // Clears the singletons but not the stored save or the notification service's list, so a
        // second call within a test acts as a restart. Both pointers must be fetched again
        // afterwards, as the old objects are gone.
        NewRun();
        gm = GameManager::Instance();
        manager = PushNotificationManager::Instance();
    }

    // Refers to the live settings of the current run; a write here changes memory only, and
    // Stored() does not see it until something saves.
    SettingData& Setting() { return gm->data.setting; }

    // The settings as they are stored now.
    SettingData Stored() {
        GameData stored;
        // EXPECT is used because ASSERT cannot return from a function with a result; after a
        // failed parse the test goes on and is marked failed.
        EXPECT_TRUE(DeserializeGameData(platform::PlayerPrefs::GetString(Database::kKey), stored));
        return stored.setting;
    }

    // Registers the channel and enables notifications, as on a first start.
    void FirstStart() { manager->StartRequest(); }

    GameManager* gm = nullptr;
    PushNotificationManager* manager = nullptr;
};

TEST_F(PushNotificationManagerTest, FirstRequestRegistersTheChannelEnablesAndSaves) {
    // Blank settings make sure that the flags checked below were set by the request and not loaded
    // with the game.
    Setting() = SettingData{};
    FirstStart();

    auto channels = LocalNotifications::Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "GameNotification");
    EXPECT_EQ(channels[0].name, "Orbel Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[0].importance, platform::Importance::High);
    EXPECT_TRUE(Setting().requestedPn);
    EXPECT_TRUE(Setting().enablePn);
    EXPECT_TRUE(Stored().requestedPn);
    EXPECT_TRUE(Stored().enablePn);
}

TEST_F(PushNotificationManagerTest,
       ComebackReminderFiresAfterTheOfflineDelayAndRepeatsSixtyTimesLater) {
    // Both times are in seconds. The first delay is the offline limit plus 30 minutes: 720 gives
    // 750 minutes, or 45000 s, and 0 still gives 1800 s. The repeat is 60 times that, so 45000
    // becomes 2700000.
    struct Case {
        int maxOfflineRemindMinute;
        long long firstDelay;
        long long repeat;
    };
    FirstStart();
    for (auto c : {Case{720, 45000, 2'700'000}, Case{90, 2 * 3600, 120 * 3600},
                   Case{0, 30 * 60, 30 * 3600}}) {
        SCOPED_TRACE(c.maxOfflineRemindMinute);
        int delay = PushNotificationManager::SecondToRemindComeback(c.maxOfflineRemindMinute);
        EXPECT_EQ(delay, c.firstDelay);
        // Nothing is cancelled between the cases, so the single entry expected below also shows
        // that arming replaces the previous reminder.
        manager->ArmRemindComeback(delay);

        auto scheduled = LocalNotifications::Scheduled();
        ASSERT_EQ(scheduled.size(), 1u);
        const auto& n = scheduled[0].notification;
        EXPECT_EQ(n.fireTime, platform::WallClock::Now() + seconds(c.firstDelay));
        EXPECT_EQ(n.repeatInterval, seconds(c.repeat));
        EXPECT_EQ(n.title, "Where are you?");
        EXPECT_EQ(n.text, "You have received a surprise gift. Claim it now!");
        EXPECT_EQ(n.smallIcon, "icon_0");
        EXPECT_EQ(n.largeIcon, "icon_1");
        EXPECT_EQ(n.style, platform::NotificationStyle::BigTextStyle);
        EXPECT_EQ(scheduled[0].channel, "GameNotification");
        // The stored id is what a later cancel has to go by, so it must match the service's id in
        // memory and in the save.
        EXPECT_EQ(Setting().androidPnIndexes.at("RemindComeback"), scheduled[0].id);
        EXPECT_EQ(Stored().androidPnIndexes.at("RemindComeback"), scheduled[0].id)
            << "saved at once";
    }
}

TEST_F(PushNotificationManagerTest, EachStartReplacesTheReminderSoExactlyOneIsLeft) {
    FirstStart();
    manager->ArmRemindComeback(45000);
    // Copied by value, since the settings it comes from go away with the restart below.
    int firstId = Setting().androidPnIndexes.at("RemindComeback");

    // Moved before the restart so that re-arming counts from 11:00. The reminder is then due at
    // 23:30, while one left over from the first run would be due at 22:30.
    SetClock("2025-06-15T11:00:00");
    StartGame();  // the game manager re-arms the reminder it finds in the saved game
    manager->ArmRemindComeback(45000);

    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_NE(scheduled[0].id, firstId);
    EXPECT_EQ(Stored().androidPnIndexes.at("RemindComeback"), scheduled[0].id);
    EXPECT_EQ(scheduled[0].notification.fireTime, platform::WallClock::Now() + seconds(45000));
}

TEST_F(PushNotificationManagerTest,
       WithNotificationsOffArmingCancelsTheOldReminderAndSchedulesNone) {
    FirstStart();
    manager->ArmRemindComeback(45000);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    Setting().enablePn = false;
    // Drops the line logged by the first arming, which would otherwise make the log check below
    // fail.
    log.Clear();

    manager->ArmRemindComeback(45000);
    // Scheduling directly must be refused too, not just arming through the reminder's own method.
    manager->ScheduleNotification(PushNotificationType::RemindComeback, "t", "c", 10, 0);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_FALSE(Setting().androidPnIndexes.contains("RemindComeback"));
    EXPECT_FALSE(log.Contains("PSN >Set Notification"));
    // The removal is saved at once: no schedule follows to save it, and the store would keep
    // the id of a reminder that no longer exists.
    EXPECT_FALSE(Stored().androidPnIndexes.contains("RemindComeback"));
}

TEST_F(PushNotificationManagerTest, NotificationAtADateTimeFiresOnceWhenNoIntervalIsGiven) {
    FirstStart();
    auto at = *platform::DateTime::Parse("2025-06-20T08:30:00");  // local, no offset
    // Counted rather than taken as 0, so the test depends only on what the next call adds.
    auto before = LocalNotifications::Scheduled().size();
    log.Clear();
    manager->ScheduleNotification(PushNotificationType::RemindComeback, "Title", "Come back", at,
                                  0);

    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), before + 1);
    int id = Setting().androidPnIndexes.at("RemindComeback");
    // The entry is looked up by its saved id because its position in the list is not assumed.
    auto it =
        std::find_if(scheduled.begin(), scheduled.end(), [&](const auto& s) { return s.id == id; });
    ASSERT_NE(it, scheduled.end());
    EXPECT_EQ(it->notification.fireTime, *platform::WallClock::ParseIso8601("2025-06-20T08:30:00"));
    EXPECT_EQ(it->notification.repeatInterval, seconds(0));
    EXPECT_TRUE(log.Contains("PSN >Set Notification: Come back - At 2025-06-20T08:30:00"));

    manager->CancelNotification(PushNotificationType::None);  // nothing stored under it
    EXPECT_EQ(LocalNotifications::Scheduled().size(), before + 1);
}

TEST_F(PushNotificationManagerTest, ListingNamesTheReminderWithItsFireTime) {
    FirstStart();
    manager->ArmRemindComeback(45000);
    std::ostringstream out;
    PushNotificationManager::WriteScheduledList(out);

    std::istringstream lines(out.str());
    std::string header, row, extra;
    std::getline(lines, header);
    std::getline(lines, row);
    // A third read must fail, which limits the listing to the header and one row.
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_EQ(header, "type\tid\tchannel\ttitle\ttext\tfire_at\trepeat_s");
    std::string expected =
        "RemindComeback\t" + std::to_string(Setting().androidPnIndexes.at("RemindComeback")) +
        "\tGameNotification\tWhere are you?\tYou have received a surprise gift. Claim it now!\t" +
        platform::FormatLocalIso8601(platform::WallClock::Now() + seconds(45000)) + "\t2700000";
    EXPECT_EQ(row, expected);
}

}  // namespace
}  // namespace lt
