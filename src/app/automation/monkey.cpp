/*
 * Plays the running game at random from a seeded generator and stops at the first broken rule.
 * Each step draws one action, carries it out mostly through ordinary script commands run by
 * Automation::RunLine, gives the game a frame, and has Invariants::Check compare the game's state
 * with what it has followed since the start. Invariants listens to the pause event and to the
 * trace's money lines, so it has to live through the whole run. After the last step the network
 * and ads are restored and one more check is made; the counts then go to the trace and the log.
 */
#include "app/automation/monkey.hpp"

#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ads/ad_manager.hpp"
#include "app/automation/automation.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/coroutine.hpp"
#include "platform/game_object.hpp"
#include "platform/input/event_handlers.hpp"
#include "platform/input/pointer_target.hpp"
#include "platform/log.hpp"
#include "platform/render/screen.hpp"
#include "platform/scene_manager.hpp"
#include "platform/store/player_prefs.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/wall_clock.hpp"
#include "player/database.hpp"
#include "player/game_manager.hpp"
#include "player/loading_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/panel_type.hpp"
#include "ui/ui_panel.hpp"

namespace lt::app {
namespace {

// Whatever the player could press or drag right now, found by what the objects answer to, so
// that screens and popups added later are covered without being named here.
struct Pressable {
    platform::GameObject* object;
    // In screen pixels with y counted from the bottom; it is flipped when a command line is built
    // from it.
    platform::Vec2 point;
    bool draggable;
};

// Walks the tree depth first, and an inactive object ends its whole branch. An object qualifies
// through any enabled component that handles clicks, downs or drag starts, but is listed only if
// its point can be reached, so whatever a popup covers drops out. Children are visited even when
// their parent is not listed.
void Collect(platform::GameObject* go, std::vector<Pressable>& out) {
    if (!go->activeInHierarchy()) return;
    bool presses = false, drags = false;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        auto* raw = c.get();
        presses = presses || dynamic_cast<platform::IPointerClickHandler*>(raw) ||
                  dynamic_cast<platform::IPointerDownHandler*>(raw);
        drags = drags || dynamic_cast<platform::IBeginDragHandler*>(raw);
    }
    if (presses || drags) {
        platform::Vec2 p;
        std::string why;
        if (platform::PointerTarget::ScreenPointOf(go, p) &&
            platform::PointerTarget::Reaches(go, p, why))
            out.push_back({go, p, drags});
    }
    for (auto* child : go->transform()->children()) Collect(child->gameObject(), out);
}

// The list follows the order of the tree, which a seeded pick relies on to hit the same object in
// a repeated run.
std::vector<Pressable> Pressables() {
    platform::UiSystem::Rebuild();
    std::vector<Pressable> out;
    for (auto* scene :
         {platform::SceneManager::GetActiveScene(), platform::SceneManager::PersistentScene()})
        if (scene)
            for (auto* go : scene->rootObjects()) Collect(go, out);
    return out;
}

// What the game must keep true whatever is pressed. Each check returns what is wrong, or "".
class Invariants {
public:
    Invariants() {
        if (auto* gm = GameManager::Instance()) _expectedMoney = gm->data.user.money;
        // The game's own pause (the pause button, a Miss) holds the time scale at 0.
        if (auto* hub = EventGlobalManager::Instance())
            hub->OnGamePause.AddListener(this, &Invariants::OnGamePause);
        // Only money lines marked ok count: starting from 100 coins, values of 50 and -30 lead to
        // 120, and a refused payment changes nothing.
        _observer = platform::Trace::AddObserver([this](const nlohmann::json& line) {
            if (line.value("ev", "") != "money" || !line.value("ok", false)) return;
            _expectedMoney += line.value("value", 0);
        });
    }
    // The listener and the observer both hold this object's address, so they must be gone before
    // it is. The hub may have been destroyed earlier, hence the Exists test.
    ~Invariants() {
        platform::Trace::RemoveObserver(_observer);
        if (EventGlobalManager::Exists())
            EventGlobalManager::Instance()->OnGamePause.RemoveListener(this,
                                                                       &Invariants::OnGamePause);
    }
    void OnGamePause(bool paused) { _gamePaused = paused; }
    // A copy would carry the same observer id and unhook the original's observer when destroyed.
    Invariants(const Invariants&) = delete;
    Invariants& operator=(const Invariants&) = delete;

    // `appPaused`: the monkey holds the application in the background.
    std::string Check(bool appPaused) {
        auto* gui = GUIManager::Instance();
        auto* gm = GameManager::Instance();
        if (gui) {
            // Screens, popups and notifications share one list, so a kind that is open both as a
            // popup and as a notification counts as a duplicate too. Panels with the id None may
            // repeat.
            std::vector<UIPanel*> open = gui->ScreenStack();
            for (auto* p : gui->ShowingPopups()) open.push_back(p);
            for (auto* p : gui->ShowingNotifications()) open.push_back(p);
            for (std::size_t i = 0; i < open.size(); ++i)
                for (std::size_t j = i + 1; j < open.size(); ++j)
                    if (open[i] && open[j] && open[i]->GetId() != UiPanelType::None &&
                        open[i]->GetId() == open[j]->GetId())
                        return "two panels of one kind are open (" +
                               std::string(UiPanelTypeName(open[i]->GetId())) + ")";
            // Queued popups wait for the open ones; with none open they must come out.
            double now = platform::Time::unscaledTime();
            bool waiting = gui->QueuedPopupCount() > 0 && gui->ShowingPopups().empty();
            // The "since" fields hold the last check at which all was well: they move along with
            // the clock until trouble starts, and then the gap grows. A queue last seen fine at 40
            // s is reported by the first check after 45 s.
            if (!waiting) _queueStuckSince = now;
            if (now - _queueStuckSince > 5)
                return std::to_string(gui->QueuedPopupCount()) +
                       " queued popups wait with no popup open";
        }
        // A pause holds while the game says it is paused, a popup or screen over the stage is
        // open, a full-screen ad is up, a scene loads or the application is in the background;
        // otherwise time runs.
        bool pauseHolds =
            _gamePaused || appPaused || (gui && !gui->ShowingPopups().empty()) ||
            (AdManager::Exists() && AdManager::Instance()->IsWatchingFullscreenAds()) ||
            (LoadingManager::Exists() && LoadingManager::Instance()->IsLoading()) ||
            (gui && gui->ScreenStack().size() > 1);
        // A load that does not end leaves the game on its old screen for good (a pause kept
        // by a screen already left freezes the load's game-time wait).
        bool loading = LoadingManager::Exists() && LoadingManager::Instance()->IsLoading();
        // Time spent loading is measured across checks, so one load following another with no
        // check in between counts as a single long one.
        if (!loading) _loadingSince = platform::Time::unscaledTime();
        if (platform::Time::unscaledTime() - _loadingSince > 30)
            return "a scene load has not ended after 30 s";
        double scale = platform::Time::timeScale();
        double now = platform::Time::unscaledTime();
        // The rule works one way only: a scale of 0 needs a reason, but a scale of 1 during a
        // pause is not reported. The 3 s allow for the gap between a pause's end and the clock
        // starting again.
        if (scale == 1 || pauseHolds) _pausedSince = now;
        // Only 0 and 1 are accepted, so adding slow motion to the game would fail here at once.
        if (scale != 0 && scale != 1) return "time scale " + std::to_string(scale);
        if (now - _pausedSince > 3) return "time scale 0 with no pause holding it";
        if (gm) {
            if (gm->data.user.money < 0)
                return "coins are negative: " + std::to_string(gm->data.user.money);
            // Catches coins that change without a money line in the trace, so new code that pays
            // in or out has to emit one.
            if (gm->data.user.money != _expectedMoney)
                return "coins are " + std::to_string(gm->data.user.money) + " but " +
                       std::to_string(_expectedMoney) + " were paid out and in";
        }
        // The save is read back from its stored text rather than from memory. Without the key
        // there is nothing to read and the rule is skipped.
        if (platform::PlayerPrefs::HasKey(Database::kKey)) {
            GameData saved;
            std::string error;
            std::vector<std::string> problems;
            if (!DeserializeGameData(platform::PlayerPrefs::GetString(Database::kKey), saved,
                                     &error, &problems))
                return "the saved game cannot be read: " + error;
            // Reading can succeed and still list fields it could not take in; one of them is
            // enough to fail.
            if (!problems.empty()) return "the saved game has an unreadable field: " + problems[0];
        }
        return {};
    }

private:
    int _observer = 0;
    bool _gamePaused = false;
    long long _expectedMoney = 0;
    // These start at the time of construction, so the first check measures from the start of the
    // run and not from zero.
    double _queueStuckSince = platform::Time::unscaledTime();
    double _pausedSince = platform::Time::unscaledTime();
    double _loadingSince = platform::Time::unscaledTime();
};

// The kinds need not add up to steps: a return from the background, or a tap with nothing to
// press, counts as a step only.
struct Figures {
    long long steps = 0, taps = 0, drags = 0, swipes = 0, randomTaps = 0, keys = 0, pauses = 0,
              clockJumps = 0, networkFlips = 0, adFaults = 0, waits = 0;
    std::map<std::string, long long> scenes;
};

platform::Coroutine MonkeyCommand(const nlohmann::json& line, CommandContext& ctx) {
    const auto& arg = line["monkey"];
    // The seed must be an unsigned JSON number; a negative one or a string is refused rather than
    // converted to some other seed.
    if (!arg.is_object() || !arg.contains("seed") || !arg["seed"].is_number_unsigned() ||
        !arg.contains("seconds")) {
        ctx.Fail("\"monkey\" needs {\"seed\": N, \"seconds\": S}");
        co_return;
    }
    double seconds = 0;
    if (!OptionalSeconds(arg, "seconds", 0, seconds, ctx)) co_return;
    // The random choices all come from this one generator, so adding, removing or reordering a
    // draw changes the rest of the run for a given seed.
    std::mt19937_64 rng(arg["seed"].get<std::uint64_t>());
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    // n must not be 0, as n - 1 would wrap round to the largest size; lists are tested for being
    // empty before a pick.
    auto pick = [&](std::size_t n) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, n - 1)(rng));
    };
    auto uniform = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };

    Invariants invariants;
    Figures figures;
    bool appPaused = false;
    bool network = true;
    const double end = platform::Time::unscaledTime() + seconds;

    // The end is looked at only between steps, so a long wait may carry the run some seconds past
    // it.
    while (platform::Time::unscaledTime() < end && !ctx.failed()) {
        ++figures.steps;
        ++figures.scenes[platform::SceneManager::GetActiveScene()->name()];
        // The roll picks the action by cumulative bounds: 45% taps, 12% strokes, 6% random taps,
        // 5% back key, 4% pauses, 3% each for clock, network and ads, and 19% waits. A roll of
        // 0.70 is past 0.68 but under 0.72, so the application goes to the background. The draw is
        // made even when the step only resumes.
        double roll = uniform(0, 1);
        float w = static_cast<float>(platform::Screen::width());
        float h = static_cast<float>(platform::Screen::height());
        // The pointer command counts y from the top, as screenshots do.
        auto point = [&](platform::Vec2 p) { return nlohmann::json{{"x", p.x}, {"y", h - p.y}}; };
        if (appPaused) {
            // Back from the background before anything else.
            {
                // Half of the time focus alone comes back first. The resume below ends the pause
                // either way, so in the other half it arrives twice.
                nlohmann::json command = {{"app", chance(0.5) ? "resume" : "focus_gained"}};
                co_await Automation::RunLine(ctx, std::move(command));
            }
            {
                nlohmann::json command = {{"app", "resume"}};
                co_await Automation::RunLine(ctx, std::move(command));
            }
            appPaused = false;
        } else if (roll < 0.45) {
            auto all = Pressables();
            if (!all.empty()) {
                const auto& target = all[pick(all.size())];
                ++figures.taps;
                // Both points are fixed before the press, so the release goes to the same pixel
                // even if the object has moved or closed by then.
                nlohmann::json down = point(target.point), up = point(target.point);
                down["pointer"] = "down";
                up["pointer"] = "up";
                co_await Automation::RunLine(ctx, std::move(down));
                if (chance(0.2)) co_await platform::WaitForSecondsRealtime(uniform(0.05, 1.0));
                co_await Automation::RunLine(ctx, std::move(up));
            }
        } else if (roll < 0.57) {
            auto all = Pressables();
            std::vector<Pressable> drags;
            for (const auto& p : all)
                if (p.draggable) drags.push_back(p);
            // With nothing draggable on screen, any pressable object serves as the start, so
            // strokes over plain buttons occur as well.
            const auto& from = drags.empty() ? all : drags;
            if (!from.empty()) {
                const auto& start = from[pick(from.size())];
                // Six strokes in ten end on a pressable object's point, possibly the starting one,
                // and the rest on a random pixel. A swipe drawn below replaces this end.
                platform::Vec2 to = !all.empty() && chance(0.6)
                                        ? all[pick(all.size())].point
                                        : platform::Vec2{static_cast<float>(uniform(0, w)),
                                                         static_cast<float>(uniform(0, h))};
                bool swipe = chance(0.3);
                if (swipe) {
                    to = start.point;
                    float d = 0.25f * h;
                    switch (pick(4)) {
                        case 0:
                            to.y -= d;
                            break;
                        case 1:
                            to.y += d;
                            break;
                        case 2:
                            to.x -= d;
                            break;
                        default:
                            to.x += d;
                    }
                    ++figures.swipes;
                } else {
                    ++figures.drags;
                }
                nlohmann::json down = point(start.point);
                down["pointer"] = "down";
                co_await Automation::RunLine(ctx, std::move(down));
                // Gives 2 to 9 moves. t ends at exactly 1, so the last move is already on the
                // point of release: 4 steps give 0.25, 0.5, 0.75 and 1.
                int steps = 2 + static_cast<int>(pick(8));
                for (int i = 1; i <= steps; ++i) {
                    float t = static_cast<float>(i) / static_cast<float>(steps);
                    nlohmann::json move = point(platform::Vec2::Lerp(start.point, to, t));
                    move["pointer"] = "move";
                    co_await Automation::RunLine(ctx, std::move(move));
                }
                nlohmann::json up = point(to);
                up["pointer"] = "up";
                co_await Automation::RunLine(ctx, std::move(up));
            }
        } else if (roll < 0.63) {
            ++figures.randomTaps;
            platform::Vec2 p{static_cast<float>(uniform(0, w)), static_cast<float>(uniform(0, h))};
            nlohmann::json down = point(p), up = point(p);
            down["pointer"] = "down";
            up["pointer"] = "up";
            co_await Automation::RunLine(ctx, std::move(down));
            co_await Automation::RunLine(ctx, std::move(up));
        } else if (roll < 0.68) {
            ++figures.keys;
            {
                nlohmann::json command = {{"key", "back"}};
                co_await Automation::RunLine(ctx, std::move(command));
            }
        } else if (roll < 0.72) {
            ++figures.pauses;
            {
                nlohmann::json command = {{"app", chance(0.5) ? "pause" : "focus_lost"}};
                co_await Automation::RunLine(ctx, std::move(command));
            }
            // The next step does nothing but resume, whatever it rolls, so the invariants are
            // checked once with the application in the background.
            appPaused = true;
        } else if (roll < 0.75) {
            ++figures.clockJumps;
            // Hours to days ahead, now and then a little back (the player changing the clock).
            double jump = chance(0.8) ? uniform(600, 3 * 86400.0) : -uniform(60, 86400.0);
            // The jump, in seconds, is converted to the clock's own tick and added to its current
            // value, so jumps pile up over the run.
            auto moment = platform::WallClock::Now() +
                          std::chrono::duration_cast<platform::WallClock::TimePoint::duration>(
                              std::chrono::duration<double>(jump));
            platform::WallClock::Set(moment);
        } else if (roll < 0.78) {
            ++figures.networkFlips;
            network = !network;
            {
                nlohmann::json command = {{"network", network}};
                co_await Automation::RunLine(ctx, std::move(command));
            }
        } else if (roll < 0.81) {
            ++figures.adFaults;
            // Both values are drawn anew and stay in force until another such step or the clean-up
            // after the loop.
            double fill = chance(0.3) ? 0.0 : uniform(0.3, 1.0);
            double showFail = chance(0.3) ? uniform(0.2, 1.0) : 0.0;
            {
                nlohmann::json command = {{"ads", {{"fill", fill}, {"showFail", showFail}}}};
                co_await Automation::RunLine(ctx, std::move(command));
            }
        } else {
            ++figures.waits;
            // One wait in five lasts 2 to 12 s, which can outlast the 3 s and 5 s limits in Check
            // and bring a stuck state to light.
            co_await platform::WaitForSecondsRealtime(chance(0.8) ? uniform(0.05, 1.5)
                                                                  : uniform(2, 12));
        }
        // A command that failed has set its own message, so the invariants are not asked on top of
        // it.
        if (ctx.failed()) break;
        co_await platform::NextFrame();
        if (auto wrong = invariants.Check(appPaused); !wrong.empty()) {
            ctx.Fail("monkey step " + std::to_string(figures.steps) + ": " + wrong);
            break;
        }
    }
    // Let the game settle with the network back and no faults, then check once more.
    if (!ctx.failed()) {
        if (appPaused) {
            nlohmann::json command = {{"app", "resume"}};
            co_await Automation::RunLine(ctx, std::move(command));
        }
        {
            nlohmann::json command = {{"network", true}};
            co_await Automation::RunLine(ctx, std::move(command));
        }
        {
            nlohmann::json command = {{"ads", {{"fill", 1.0}, {"showFail", 0.0}}}};
            co_await Automation::RunLine(ctx, std::move(command));
        }
        // Six seconds exceed both the 3 s and the 5 s limit in Check, so a time scale or popup
        // queue that is still stuck now is reported.
        co_await platform::WaitForSecondsRealtime(6);
        if (auto wrong = invariants.Check(false); !wrong.empty())
            ctx.Fail("monkey after its run: " + wrong);
    }
    nlohmann::json scenes = nlohmann::json::object();
    for (const auto& [name, n] : figures.scenes) scenes[name] = n;
    // Built after success and failure alike, so a broken run still leaves its seed and counts
    // behind.
    nlohmann::json report = {{"seed", arg["seed"]},
                             {"steps", figures.steps},
                             {"taps", figures.taps},
                             {"drags", figures.drags},
                             {"swipes", figures.swipes},
                             {"randomTaps", figures.randomTaps},
                             {"keys", figures.keys},
                             {"pauses", figures.pauses},
                             {"clockJumps", figures.clockJumps},
                             {"networkFlips", figures.networkFlips},
                             {"adFaults", figures.adFaults},
                             {"waits", figures.waits},
                             {"gameSeconds", platform::Time::time()},
                             {"stepsByScene", scenes},
                             {"ok", !ctx.failed()}};
    platform::Trace::Emit("monkey", report);
    platform::Log::Info("Monkey: " + report.dump());
}

}  // namespace

void Monkey::Register() {
    Automation::RegisterCommand("monkey", MonkeyCommand);
}

}  // namespace lt::app
