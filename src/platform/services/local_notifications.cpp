/*
 * Keeps channels and scheduled notifications in one book, stored as JSON text in PlayerPrefs, and
 * shows those that are due when Poll is called. Methods that change the book lock the mutex, load
 * a copy, edit it and store it whole; tracing and showing wait until the lock is released. A
 * channel has to be registered before a notification can be sent to it. Once due, a single
 * notification leaves the book, while a repeating one stays with a later time.
 */
#include "platform/services/local_notifications.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/log.hpp"
#include "platform/services/local_time_text.hpp"
#include "platform/services/process_launcher.hpp"
#include "platform/services/service_control.hpp"
#include "platform/services/service_worker.hpp"
#include "platform/store/player_prefs.hpp"
#include "platform/trace.hpp"

namespace lt::platform {
namespace {

using SystemClock = std::chrono::system_clock;

// Everything the scheduler keeps.
struct Book {
    // Saved with the book, so that cancelling a notification does not free its id for reuse.
    // Counting from 1 keeps ids apart from the -1 that SendNotification returns for a refusal.
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
};

// Enumerators are stored by name, so their order may change without harm to a stored book. With
// this macro a name that is not in the table reads as the first entry, here None, without an
// exception.
NLOHMANN_JSON_SERIALIZE_ENUM(Importance, {{Importance::None, "None"},
                                          {Importance::Low, "Low"},
                                          {Importance::Default, "Default"},
                                          {Importance::High, "High"}})
NLOHMANN_JSON_SERIALIZE_ENUM(NotificationStyle, {{NotificationStyle::None, "None"},
                                                 {NotificationStyle::BigTextStyle, "BigText"}})

long long ToMilliseconds(SystemClock::time_point time) {
    // The stored book holds whole milliseconds since the clock's epoch; a finer part of a fire
    // time is cut off.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

SystemClock::time_point FromMilliseconds(long long ms) {
    // The clock's own tick differs between platforms, so milliseconds must be cast to it
    // explicitly.
    return SystemClock::time_point(
        std::chrono::duration_cast<SystemClock::duration>(std::chrono::milliseconds(ms)));
}

// The keys must match those in FromJson, which demands each one it reads. A new field read there
// with at() would make books stored without it unreadable, so it needs a fallback.
nlohmann::ordered_json ToJson(const Book& book) {
    nlohmann::ordered_json json;
    json["nextId"] = book.nextId;
    auto& channels = json["channels"] = nlohmann::ordered_json::array();
    for (const auto& c : book.channels)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"importance", c.importance},
                            {"description", c.description}});
    auto& scheduled = json["scheduled"] = nlohmann::ordered_json::array();
    for (const auto& s : book.scheduled) {
        const auto& n = s.notification;
        scheduled.push_back({{"id", s.id},
                             {"channel", s.channel},
                             {"title", n.title},
                             {"text", n.text},
                             {"smallIcon", n.smallIcon},
                             {"largeIcon", n.largeIcon},
                             {"style", n.style},
                             {"fireAtMs", ToMilliseconds(n.fireTime)},
                             {"repeatS", n.repeatInterval.count()}});
    }
    return json;
}

// Throws nlohmann::json::exception when the text is not a book.
Book FromJson(const nlohmann::json& json) {
    Book book;
    book.nextId = json.at("nextId").get<int>();
    for (const auto& c : json.at("channels"))
        book.channels.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                                 c.at("importance").get<Importance>(),
                                 c.at("description").get<std::string>()});
    for (const auto& s : json.at("scheduled")) {
        ScheduledNotification entry;
        entry.id = s.at("id").get<int>();
        entry.channel = s.at("channel").get<std::string>();
        auto& n = entry.notification;
        n.title = s.at("title").get<std::string>();
        n.text = s.at("text").get<std::string>();
        n.smallIcon = s.at("smallIcon").get<std::string>();
        n.largeIcon = s.at("largeIcon").get<std::string>();
        n.style = s.at("style").get<NotificationStyle>();
        n.fireTime = FromMilliseconds(s.at("fireAtMs").get<long long>());
        // A negative interval becomes 0, which means no repeat, as in SendNotification. Poll
        // divides by the interval only when it is positive.
        n.repeatInterval = std::chrono::seconds(std::max(0LL, s.at("repeatS").get<long long>()));
        book.scheduled.push_back(std::move(entry));
    }
    return book;
}

// Guards the stored book and the two cache variables below. It is not recursive: LoadLocked and
// StoreLocked expect the caller to hold it and must not lock it themselves.
std::mutex g_mutex;
// The last text read or written, parsed: Poll runs every frame and should not parse each time.
std::string g_cachedText;
// Belongs to g_cachedText, and both must change together. At the start an empty text goes with an
// empty book, which is also the reading of an empty store.
Book g_cachedBook;

// Returns a copy, so a caller's edits count only once they are passed to StoreLocked. Comparing
// the whole text, instead of keeping a flag, also notices when the stored value was changed by
// other code.
Book LoadLocked() {
    auto& cachedText = g_cachedText;
    auto& cachedBook = g_cachedBook;
    std::string text = PlayerPrefs::GetString(LocalNotifications::kStoreKey);
    if (text == cachedText) return cachedBook;
    Book book;
    if (!text.empty()) {
        try {
            book = FromJson(nlohmann::json::parse(text));
        } catch (const nlohmann::json::exception& e) {
            // Keep the text for whoever looks into it, and go on with an empty scheduler.
            const std::string aside = std::string(LocalNotifications::kStoreKey) + ".unreadable";
            // The copy is set before the original key is deleted, and one Save covers both steps.
            PlayerPrefs::SetString(aside, text);
            PlayerPrefs::DeleteKey(LocalNotifications::kStoreKey);
            PlayerPrefs::Save();
            Log::Warning(std::string("Stored notifications cannot be read (") + e.what() +
                         "); kept them under " + aside + " and started with none");
            // The cache then stands for the emptied store and not for the text that failed to
            // parse.
            text.clear();
        }
    }
    cachedText = text;
    cachedBook = book;
    return book;
}

void StoreLocked(const Book& book) {
    // The cache takes the very text that is stored, so the next LoadLocked finds them equal and
    // skips the parsing.
    g_cachedText = ToJson(book).dump();
    g_cachedBook = book;
    PlayerPrefs::SetString(LocalNotifications::kStoreKey, g_cachedText);
    PlayerPrefs::Save();
}

void TraceNotification(const char* type, const ScheduledNotification& s) {
    nlohmann::json fields = {{"type", type},
                             {"id", s.id},
                             {"channel", s.channel},
                             {"title", s.notification.title},
                             {"fire_at", FormatLocalIso8601(s.notification.fireTime)},
                             {"repeat_s", s.notification.repeatInterval.count()}};
    // The fields are copied out of the notification first, because the closure may run after the
    // caller's object is gone.
    RunOnMainThread([fields = std::move(fields)] { Trace::Emit("notification", fields); });
}

void Show(const ScheduledNotification& s, Importance importance) {
    const auto& n = s.notification;
#ifdef __EMSCRIPTEN__
    // The browser's Notifications API; it asks the player once, and shows nothing if refused.
    if (ServiceControl::DesktopNotifications()) {
        // UTF8ToString copies both texts at once into JavaScript strings. The permission answer
        // arrives later, when the C++ strings behind these pointers may no longer exist.
        EM_ASM(
            {
                if (typeof Notification == "undefined") return;
                var title = UTF8ToString($0);
                var body = UTF8ToString($1);
                var show = function() {
                    // Some browsers throw from this constructor; the catch keeps that from
                    // reaching the game, and the log line after the block is still written.
                    try {
                        new Notification(title, {body : body});
                    } catch (e) {
                    }
                };
                if (Notification.permission == "granted")
                    show();
                else if (Notification.permission == "default")
                    Notification.requestPermission().then(function(p) {
                        if (p == "granted") show();
                    });
            },
            n.title.c_str(), n.text.c_str());
    }
    (void)importance;
    // Logged whether or not the browser shows anything, since its answer is not known at this
    // point.
    Log::Info("Notification: " + n.title + " - " + n.text);
    return;
#endif
    // With desktop notifications switched off the search is skipped. That case, a missing program
    // and a failed launch all end in the log line at the bottom.
    auto program = ServiceControl::DesktopNotifications()
                       ? ProcessLauncher::FindOnPath("notify-send")
                       : std::nullopt;
    if (program) {
        std::string urgency =
            importance == Importance::Low || importance == Importance::None ? "low" : "normal";
        // "--" ends the options: a title starting with "-" stays a title.
        if (ProcessLauncher::Launch(*program, {"--app-name=Loop Troupe", "--urgency=" + urgency,
                                               "--", n.title, n.text}))
            return;
    }
    Log::Info("Notification: " + n.title + " - " + n.text);
}

// One line of the listing: no tab or line break of a text may split it.
std::string Cell(std::string text) {
    // Replacing one character by one space keeps the number of columns fixed: a tab inside a title
    // becomes a space, not a new column.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    std::lock_guard lock(g_mutex);
    Book book = LoadLocked();
    auto it = std::find_if(book.channels.begin(), book.channels.end(),
                           [&](const auto& c) { return c.id == channel.id; });
    // A known id is overwritten in place. Scheduled notifications refer to their channel by id, so
    // those already waiting are shown with the new importance.
    if (it != book.channels.end())
        *it = channel;
    else
        book.channels.push_back(channel);
    StoreLocked(book);
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
    std::lock_guard lock(g_mutex);
    return LoadLocked().channels;
}

int LocalNotifications::SendNotification(const Notification& notification,
                                         const std::string& channelId) {
    ScheduledNotification entry;
    {
        std::lock_guard lock(g_mutex);
        Book book = LoadLocked();
        bool known = std::any_of(book.channels.begin(), book.channels.end(),
                                 [&](const auto& c) { return c.id == channelId; });
        // Refused before an id is taken or anything is stored, so the book stays unchanged.
        if (!known) {
            Log::Error("Notification \"" + notification.title + "\" refused: channel \"" +
                       channelId + "\" is not registered");
            return -1;
        }
        entry.id = book.nextId++;
        entry.channel = channelId;
        entry.notification = notification;
        if (entry.notification.repeatInterval.count() < 0)
            entry.notification.repeatInterval = std::chrono::seconds(0);
        // The fire time is not checked: one that has already passed is shown by the next Poll.
        book.scheduled.push_back(entry);
        StoreLocked(book);
    }
    TraceNotification("scheduled", entry);
    return entry.id;
}

void LocalNotifications::CancelNotification(int id) {
    std::vector<ScheduledNotification> cancelled;
    {
        std::lock_guard lock(g_mutex);
        Book book = LoadLocked();
        auto it = std::find_if(book.scheduled.begin(), book.scheduled.end(),
                               [&](const auto& s) { return s.id == id; });
        // An unknown id, such as that of a single notification already shown, is ignored without a
        // store or a trace.
        if (it == book.scheduled.end()) return;
        // Copied before the erase, which invalidates the iterator; the trace below needs the data.
        cancelled.push_back(*it);
        book.scheduled.erase(it);
        StoreLocked(book);
    }
    for (const auto& s : cancelled) TraceNotification("cancelled", s);
}

void LocalNotifications::CancelAllNotifications() {
    std::vector<ScheduledNotification> cancelled;
    {
        std::lock_guard lock(g_mutex);
        Book book = LoadLocked();
        if (book.scheduled.empty()) return;
        // The swap empties the book's list and keeps the entries for tracing. Channels and the
        // next id remain.
        cancelled.swap(book.scheduled);
        StoreLocked(book);
    }
    for (const auto& s : cancelled) TraceNotification("cancelled", s);
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() {
    std::vector<ScheduledNotification> scheduled;
    {
        std::lock_guard lock(g_mutex);
        scheduled = LoadLocked().scheduled;
    }
    // Sorts the caller's copy; the book keeps the order of scheduling. Being stable, the sort
    // leaves entries with equal times in that order.
    std::stable_sort(scheduled.begin(), scheduled.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return scheduled;
}

void LocalNotifications::WriteList(std::ostream& out) {
    // The heading is written even when nothing is scheduled.
    out << "id\tchannel\ttitle\ttext\tfire_at\trepeat_s\n";
    for (const auto& s : Scheduled())
        out << s.id << '\t' << Cell(s.channel) << '\t' << Cell(s.notification.title) << '\t'
            << Cell(s.notification.text) << '\t' << FormatLocalIso8601(s.notification.fireTime)
            << '\t' << s.notification.repeatInterval.count() << '\n';
}

int LocalNotifications::Poll(SystemClock::time_point now) {
    std::vector<std::pair<ScheduledNotification, Importance>> due;
    {
        std::lock_guard lock(g_mutex);
        Book book = LoadLocked();
        bool changed = false;
        for (auto it = book.scheduled.begin(); it != book.scheduled.end();) {
            auto& n = it->notification;
            // A fire time equal to now counts as due.
            if (n.fireTime > now) {
                ++it;
                continue;
            }
            auto channel = std::find_if(book.channels.begin(), book.channels.end(),
                                        [&](const auto& c) { return c.id == it->channel; });
            // Copied before the fire time is moved on, so the trace shows the time that was due.
            // The importance is taken along because the channels are no longer at hand after the
            // lock; an entry whose channel is absent gets Default.
            due.emplace_back(
                *it, channel == book.channels.end() ? Importance::Default : channel->importance);
            changed = true;
            if (n.repeatInterval.count() > 0) {
                // Missed repeats are not shown one after another: the next time is the first one
                // after now.
                auto missed = (now - n.fireTime) / n.repeatInterval;
                // With a fire time of 10:00:00, an interval of 60 s and now at 10:02:30, missed is
                // 150 / 60 = 2 and the time moves by 180 s to 10:03:00. At exactly 10:02:00 the
                // result is the same, so the new time is later than now and this entry cannot fall
                // due twice in one call.
                n.fireTime += (missed + 1) * n.repeatInterval;
                ++it;
            } else {
                // Erase returns the following entry, so the iterator must not be advanced again.
                it = book.scheduled.erase(it);
            }
        }
        // Poll runs every frame; storing just after a change spares the other frames a write.
        if (changed) StoreLocked(book);
    }
    // By now the book has these entries removed or moved on, so another Poll does not show them
    // again. Showing may launch a program, which is why the lock is no longer held.
    for (const auto& [s, importance] : due) {
        Show(s, importance);
        TraceNotification("shown", s);
    }
    return static_cast<int>(due.size());
}

}  // namespace lt::platform
