/*
 * Tests the notification scheduler, which keeps channels and scheduled notifications in the
 * preferences store and traces scheduling, showing and cancelling. Poll takes the current time as
 * an argument, so the tests can jump ahead without waiting. Without a desktop, showing a
 * notification means a log line; with desktop notifications switched on, notify-send is started
 * instead, and a fake program of that name records its arguments.
 */
#include "platform/services/local_notifications.hpp"

#include <sstream>

#include "fake_program.hpp"
#include "platform/services/local_time_text.hpp"
#include "services_fixture.hpp"

namespace lt::platform {
namespace {

using LocalNotificationsTest = testing::ServicesTest;
using std::chrono::hours;
using std::chrono::seconds;
using testing::Settle;
using SystemClock = std::chrono::system_clock;

// The first field is the id that the tests pass to SendNotification. The channel must be
// registered beforehand, or the call returns -1.
const NotificationChannel kChannel{"GameNotification", "Orbel Channel", Importance::High,
                                   "Generic notifications"};

// Builds the notification shared by the tests. With the default repeat of zero it is shown once
// and then leaves the schedule.
Notification Reminder(SystemClock::time_point fireTime, seconds repeat = seconds(0)) {
    Notification n;
    n.title = "Where are you?";
    n.text = "You have received a surprise gift. Claim it now!";
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.style = NotificationStyle::BigTextStyle;
    n.fireTime = fireTime;
    n.repeatInterval = repeat;
    return n;
}

TEST_F(LocalNotificationsTest, ScheduledNotificationsAreKeptInTheStoreTracedAndListed) {
    // Whole seconds, so that comparing stored and formatted times does not depend on a fraction
    // being kept.
    const auto now = std::chrono::floor<seconds>(SystemClock::now());
    EXPECT_EQ(LocalNotifications::SendNotification(Reminder(now), "GameNotification"), -1)
        << "an unregistered channel is refused";

    LocalNotifications::RegisterNotificationChannel(kChannel);
    // The notification with the later fire time is sent first, so the order by fire time asserted
    // below cannot come from the order of sending.
    int later = LocalNotifications::SendNotification(
        Reminder(now + seconds(45000), seconds(2700000)), "GameNotification");
    Notification sooner = Reminder(now + seconds(60));
    // The written list separates its columns with tabs, so a tab in the title has to come out as a
    // space or the row would gain a column.
    sooner.title = "Tab\there";
    int first = LocalNotifications::SendNotification(sooner, "GameNotification");
    EXPECT_GT(later, 0);
    EXPECT_NE(first, later);

    auto traced = Traced("notification");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["type"], "scheduled");
    EXPECT_EQ(traced[0]["title"], "Where are you?");
    EXPECT_EQ(traced[0]["fire_at"], FormatLocalIso8601(now + seconds(45000)));
    EXPECT_EQ(traced[0]["repeat_s"], 2700000);

    // Another run (the store reopened) still has them, with their channel.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dataDir / "prefs.sqlite"));
    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].id, first) << "ordered by fire time";
    EXPECT_EQ(scheduled[1].notification.largeIcon, "icon_1");
    EXPECT_EQ(scheduled[1].notification.style, NotificationStyle::BigTextStyle);
    EXPECT_EQ(scheduled[1].notification.fireTime, now + seconds(45000));
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].importance, Importance::High);

    std::ostringstream list;
    LocalNotifications::WriteList(list);
    // The rows follow the fire time: the one due in 60 seconds comes before the one due in 45000,
    // although it was sent second.
    EXPECT_EQ(
        list.str(),
        "id\tchannel\ttitle\ttext\tfire_at\trepeat_s\n" + std::to_string(first) +
            "\tGameNotification\tTab here\tYou have received a surprise gift. Claim it now!\t" +
            FormatLocalIso8601(now + seconds(60)) + "\t0\n" + std::to_string(later) +
            "\tGameNotification\tWhere are you?\tYou have received a surprise gift. Claim it "
            "now!\t" +
            FormatLocalIso8601(now + seconds(45000)) + "\t2700000\n");

    LocalNotifications::CancelNotification(later);
    LocalNotifications::CancelNotification(later);  // already gone: nothing happens
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].id, first);
    EXPECT_EQ(Traced("notification").back()["type"], "cancelled");
    // Two scheduled entries and one cancelled entry; the second cancel of the same id adds none.
    EXPECT_EQ(Traced("notification").size(), 3u);

    EXPECT_GT(LocalNotifications::SendNotification(Reminder(now), "GameNotification"), later)
        << "ids are not reused";
}

TEST_F(LocalNotificationsTest, PollShowsDueNotificationsAndMovesRepeatingOnesPastNow) {
    const auto start = std::chrono::floor<seconds>(SystemClock::now());
    LocalNotifications::RegisterNotificationChannel(kChannel);
    int once =
        LocalNotifications::SendNotification(Reminder(start + seconds(10)), "GameNotification");
    int repeating = LocalNotifications::SendNotification(
        Reminder(start + seconds(20), seconds(100)), "GameNotification");

    // A notification is due from its exact fire time on: at 9 seconds nothing is shown, at 10
    // seconds the first one is.
    EXPECT_EQ(LocalNotifications::Poll(start + seconds(9)), 0);
    EXPECT_EQ(LocalNotifications::Poll(start + seconds(10)), 1);
    EXPECT_TRUE(log.Contains(
        "Notification: Where are you? - You have received a surprise gift. Claim it now!"))
        << "without a desktop the notification is a log line";
    // The notification without a repeat is removed once shown; the repeating one, due at 20
    // seconds, is still waiting.
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].id, repeating);

    // Far past several repeats: shown once, next time is the first repeat after now.
    EXPECT_EQ(LocalNotifications::Poll(start + seconds(355)), 1);
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    // With a start at 20 and a repeat of 100, the fire times are 20, 120, 220, 320 and 420. The
    // poll at 355 has passed four of them but shows one notification, and 420 is the first time
    // still ahead.
    EXPECT_EQ(LocalNotifications::Scheduled()[0].notification.fireTime, start + seconds(420));
    EXPECT_EQ(LocalNotifications::Poll(start + seconds(419)), 0);

    auto shown = Traced("notification");
    // The trace also holds the two scheduled entries, which are dropped here to leave what was
    // shown.
    std::erase_if(shown, [](const auto& line) { return line["type"] != "shown"; });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["id"], once);
    EXPECT_EQ(shown[1]["id"], repeating);
}

TEST_F(LocalNotificationsTest, DueNotificationsGoToNotifySendAsPlainArguments) {
    const auto argumentsFile = dataDir / "notify-args.txt";
    testing::InstallFakeProgram(dataDir / "bin", "notify-send", argumentsFile);
    // The folder of the fake program comes first, so it is found ahead of an installed
    // notify-send. The system folders stay in the path because the script itself calls mv.
    setenv("PATH", ((dataDir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
    // Without this the notification would only become a log line and no program would be started.
    ServiceControl::SetDesktopNotifications(true);

    LocalNotifications::RegisterNotificationChannel(kChannel);
    Notification n = Reminder(SystemClock::now());
    // The title begins like an option and holds a command substitution, and the text is full of
    // shell characters. Both must arrive unchanged.
    n.title = "-x $(touch pwned); echo hi";
    n.text = "it's \"quoted\" `and` |piped|";
    LocalNotifications::SendNotification(n, "GameNotification");
    ASSERT_EQ(LocalNotifications::Poll(SystemClock::now()), 1);

    // The program runs as a process of its own, so the test waits for its file. The script writes
    // to a .part file and renames it, so the arguments are complete as soon as the file exists.
    auto arguments = testing::WaitForArguments(argumentsFile);
    ASSERT_TRUE(arguments);
    // The double dash ends the options, so the title starting with -x is read as text. Comparing
    // the whole list also shows that title and text each stay a single argument. The urgency is
    // normal even though the channel's importance is High.
    EXPECT_EQ(*arguments, (std::vector<std::string>{"--app-name=Loop Troupe", "--urgency=normal",
                                                    "--", n.title, n.text}));
    // If a shell had carried out the substitution, touch would have created this file.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "bin" / "pwned"));
}

TEST_F(LocalNotificationsTest,
       UnreadableStoredNotificationsAreKeptAsideAndTheSchedulerStartsEmpty) {
    // The stored text lacks its closing brace and holds a word as its next id.
    PlayerPrefs::SetString(LocalNotifications::kStoreKey, "{\"nextId\": \"seven\"");
    // Reading the schedule is enough to set the bad text aside, unchanged, under the store key
    // with .unreadable added.
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_EQ(PlayerPrefs::GetString(std::string(LocalNotifications::kStoreKey) + ".unreadable"),
              "{\"nextId\": \"seven\"");
    // The old next id could not be read, so numbering begins again at 1, and the scheduler works
    // as with an empty store.
    LocalNotifications::RegisterNotificationChannel(kChannel);
    EXPECT_EQ(
        LocalNotifications::SendNotification(Reminder(SystemClock::now()), "GameNotification"), 1);
}

}  // namespace
}  // namespace lt::platform
