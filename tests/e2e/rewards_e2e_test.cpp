// The reward features through the built game, headless: each popup opened from its entry point
// on home, paying what it shows, and the saved game on the store afterwards (after a normal
// quit, and after the process was killed right after a claim). The clock is placed with --clock
// and moved with set_clock; rewarded ads are simulated and close by themselves.
//
// The coin balance is checked at every step: every payment is a `money` trace line with its
// source, and the balances run from the starting coins through the sum of those payments.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/store/player_prefs.hpp"
#include "support/game_run.hpp"

namespace lt::testing {
namespace {

using json = nlohmann::json;

std::string Line(const json& command) {
    return command.dump();
}

// A saved game put on the store before the game starts (missing members take their defaults).
void Seed(const std::filesystem::path& dataDir, const json& user) {
    std::filesystem::create_directories(dataDir);
    platform::PlayerPrefs::Close();
    ASSERT_TRUE(platform::PlayerPrefs::Open(dataDir / "prefs.sqlite"));
    json data = {{"setting", json::object()}, {"user", user}};
    platform::PlayerPrefs::SetString("GameData", data.dump());
    ASSERT_TRUE(platform::PlayerPrefs::Save());
    platform::PlayerPrefs::Close();
}

// The saved game as the store holds it now.
json Stored(const std::filesystem::path& dataDir) {
    platform::PlayerPrefs::Close();
    EXPECT_TRUE(platform::PlayerPrefs::Open(dataDir / "prefs.sqlite"));
    std::string text = platform::PlayerPrefs::GetString("GameData");
    platform::PlayerPrefs::Close();
    return text.empty() ? json() : json::parse(text);
}

json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// The children of a tree node (a dump_tree file is an array of roots).
const json& ChildrenOf(const json& node) {
    static const json none = json::array();
    if (node.is_array()) return node;
    auto it = node.find("children");
    return it == node.end() ? none : *it;
}

// The first node named `name` at or under `node` (depth first), or null.
const json* FindNode(const json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    for (const json& child : ChildrenOf(node))
        if (const json* found = FindNode(child, name)) return found;
    return nullptr;
}

// Every node named `name` at or under `node`, in tree order.
void FindAll(const json& node, const std::string& name, std::vector<const json*>& out) {
    if (node.is_object() && node.value("name", "") == name) out.push_back(&node);
    for (const json& child : ChildrenOf(node)) FindAll(child, name, out);
}

// The text of the first node named `textName` under the first node named `under`.
std::string TextOf(const json& tree, const std::string& under, const std::string& textName) {
    const json* parent = FindNode(tree, under);
    if (!parent) return "<no " + under + ">";
    const json* node = FindNode(*parent, textName);
    return node ? node->value("text", "<no text>") : "<no " + textName + ">";
}

bool Shown(const json& tree, const std::string& name) {
    const json* node = FindNode(tree, name);
    return node && node->value("active", false);
}

int Coins(std::string text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoi(digits);
}

// The payments of a run: (source, value) in order; checks that every balance follows from the
// one before it and that every payment names its source.
std::vector<std::pair<std::string, int>> Payments(const GameRun& run, int startBalance) {
    std::vector<std::pair<std::string, int>> out;
    int balance = startBalance;
    for (const json& line : run.Events("money")) {
        EXPECT_TRUE(line.value("ok", false)) << line;
        EXPECT_FALSE(line.value("source", "").empty()) << line;
        balance += line.value("value", 0);
        EXPECT_EQ(line.value("balance", -1), balance) << line;
        out.emplace_back(line.value("source", ""), line.value("value", 0));
    }
    return out;
}

int Sum(const std::vector<std::pair<std::string, int>>& payments) {
    int sum = 0;
    for (const auto& [source, value] : payments) sum += value;
    return sum;
}

class RewardsE2E : public ::testing::Test {
protected:
    GameRun Run(const std::vector<std::string>& lines, const std::string& clock,
                bool expectKill = false) {
        // The network's collapsible banner opens expanded at the bottom of home and folds by
        // itself a few seconds later (or when a popup opens): the player waits for that.
        std::vector<std::string> script = {
            quickAds, toHome, settle,
            Line({{"wait_until", {{"gone", "**/CollapseButton"}}}, {"timeout", 20}}), Wait(0.6)};
        script.insert(script.end(), lines.begin(), lines.end());
        GameRun run = RunGame(dir.path(), data, script, {"--clock", clock});
        if (!expectKill) {
            EXPECT_EQ(run.exitCode, 0) << run.output;
        }
        return run;
    }
    static std::string Tap(const std::string& path) { return Line({{"tap", path}}); }
    static std::string Wait(double s) { return Line({{"wait", s}}); }
    static std::string WaitPanel(const std::string& panel) {
        return Line({{"wait_until", {{"panel", panel}}}, {"timeout", 20}});
    }
    static std::string WaitExists(const std::string& path, double timeout = 20) {
        return Line({{"wait_until", {{"exists", path}}}, {"timeout", timeout}});
    }
    static std::string SetClock(const std::string& at) { return Line({{"set_clock", at}}); }
    std::string Tree(const std::string& name) {
        return Line({{"dump_tree", (dir / (name + ".json")).string()}});
    }
    std::string Dump(const std::string& name) {
        return Line({{"dump", (dir / (name + ".json")).string()}});
    }
    json TreeFile(const std::string& name) { return ReadJson(dir / (name + ".json")); }
    json DumpFile(const std::string& name) { return ReadJson(dir / (name + ".json")); }

    // Rewarded ads close by themselves; no interstitial comes between the taps.
    const std::string quickAds = Line({{"ads",
                                        {{"autoClose", true},
                                         {"closeDelay", 0.1},
                                         {"rewardSeconds", 0.1},
                                         {"interstitial", {{"fill", 0}}}}}});
    const std::string toHome = Line({{"wait_until", {{"panel", "MainScreen"}}}, {"timeout", 60}});
    const std::string settle = Wait(1.0);
    const std::string kill = Line({{"kill", true}});
    TempDir dir;
    std::filesystem::path data = dir / "data";
};

// Days 1 to 7 over midnight, a month end and a year end, a skip by ad, the week over again
// with the clock put back; the claims survive a kill right after one and a restart.
TEST_F(RewardsE2E, DailyRewardFollowsTheLocalCalendarAndEveryClaimIsSaved) {
    const std::string card = "**/PopupDailyReward/**/DailyRewardItem";
    auto day = [&](int i) { return Tap(card + "[" + std::to_string(i) + "]"); };
    const std::string tick = Wait(1.3);

    // Before midnight: day 1; a tap on day 2 pays nothing until midnight has passed; then the
    // game is killed right after the claim of day 2.
    GameRun first = Run({Tree("home"), Tap("**/DailyRewardButton"), WaitPanel("PopupDailyReward"),
                         Wait(0.5), day(0), Wait(0.5), Tree("claimed1"), day(1), Wait(0.5),
                         SetClock("2026-01-30T00:00:01"), tick, day(1), Wait(0.2), kill},
                        "2026-01-29T23:59:00", true);
    EXPECT_NE(first.exitCode, 0);
    const json home = TreeFile("home");
    EXPECT_TRUE(Shown(home, "DailyRewardButton"));
    EXPECT_TRUE(Shown(*FindNode(home, "DailyRewardButton"), "Dot")) << "the mark of a waiting day";
    const json claimed1 = TreeFile("claimed1");
    EXPECT_TRUE(Shown(claimed1, "NotClaimablePart"));
    // Less than a minute to midnight: seconds only.
    const std::string timer = TextOf(claimed1, "NotClaimablePart", "Timer");
    EXPECT_TRUE(!timer.empty() && timer.size() <= 3 && timer.back() == 's') << timer;
    auto firstPaid = Payments(first, 0);
    ASSERT_EQ(firstPaid.size(), 2u);
    EXPECT_EQ(firstPaid[0], std::make_pair(std::string("DailyReward"), 100));
    EXPECT_EQ(firstPaid[1], std::make_pair(std::string("DailyReward"), 150));
    json store = Stored(data);
    EXPECT_EQ(store["user"]["dailyRewardClaimedCount"], 2);
    EXPECT_EQ(store["user"]["money"], 250);

    // Month end, year end, a claimed day skipped by ad, the gift on day 7, then the clock put
    // back to an earlier day of the month: the week starts over with day 1.
    // Away for more than the offline time: the offline gift greets first.
    GameRun second = Run({WaitPanel("PopupOfflineReward"),
                          Wait(0.6),
                          Tap("**/PopupOfflineReward/**/ClaimButton"),
                          Wait(0.6),
                          Tap("**/DailyRewardButton"),
                          WaitPanel("PopupDailyReward"),
                          Wait(0.5),
                          day(2),
                          Wait(0.3),
                          SetClock("2026-02-01T09:00:00"),
                          tick,
                          day(3),
                          Wait(0.3),
                          SetClock("2026-12-31T12:00:00"),
                          tick,
                          day(4),
                          Wait(0.3),
                          SetClock("2027-01-01T00:00:30"),
                          tick,
                          day(5),
                          Wait(0.3),
                          SetClock("2027-01-01T10:00:00"),
                          tick,
                          Tree("beforeSkip"),
                          day(6),
                          Wait(0.3),
                          Tap("**/PopupDailyReward/**/SkipButton"),
                          Wait(2.0),
                          tick,
                          day(6),
                          Wait(0.5),
                          SetClock("2026-12-20T10:00:00"),
                          tick,
                          day(0),
                          Wait(0.5),
                          Dump("afterWeek")},
                         "2026-01-31T10:00:00");
    auto paid = Payments(second, 250);
    std::vector<std::pair<std::string, int>> expected = {
        {"OfflineGift", 1000}, {"DailyReward", 200}, {"DailyReward", 300},
        {"DailyReward", 400},  {"DailyReward", 600}, {"DailyRewardGift", 1000},
        {"DailyReward", 100}};
    EXPECT_EQ(paid, expected);
    EXPECT_TRUE(Shown(TreeFile("beforeSkip"), "SkipButton"));
    EXPECT_EQ(second.Find("ad", "placement", "SkipDailyRewardDay") >= 0, true);
    const json after = DumpFile("afterWeek");
    EXPECT_EQ(after["money"], 250 + Sum(paid));
    EXPECT_EQ(after["keys"], 1) << "the gift holds a key";
    store = Stored(data);
    EXPECT_EQ(store["user"]["dailyRewardClaimedCount"], 8);
    EXPECT_EQ(store["user"]["money"], 250 + Sum(paid));
    EXPECT_EQ(store["user"]["KeyCount"], 1);
}

// Free spin, then ad spins until the ten-spin progress starts over; each payout is the amount
// the wheel showed on the item it stopped on; the milestones pay as they are reached.
TEST_F(RewardsE2E, LuckyWheelPaysTheItemItStopsOnAndTheProgressCycles) {
    std::vector<std::string> script = {Tap("**/LuckyWheelButton"),
                                       WaitPanel("PopupLuckyWheel"),
                                       Wait(0.5),
                                       Tree("wheel"),
                                       Tap("**/PopupLuckyWheel/**/SpinButton"),
                                       Wait(6)};
    for (int i = 0; i < 10; ++i) {
        script.push_back(Tap("**/PopupLuckyWheel/**/SpinAdsButton"));
        script.push_back(Wait(6.5));
    }
    script.push_back(Tree("afterSpins"));
    script.push_back(kill);
    GameRun run = Run(script, "2026-05-04T10:00:00", true);

    const json wheel = TreeFile("wheel");
    std::vector<const json*> items;
    FindAll(wheel, "WheelItem", items);
    ASSERT_EQ(items.size(), 8u);
    std::vector<std::string> shown;
    for (const json* item : items) shown.push_back(TextOf(*item, "WheelItem", "Value"));
    EXPECT_EQ(TextOf(wheel, "SpinButton", "Label"), "Spin");

    auto spins = run.Events("wheel_spin");
    ASSERT_EQ(spins.size(), 11u) << run.output;
    auto paid = Payments(run, 0);
    int spinIndex = 0, milestones = 0;
    for (const auto& [source, value] : paid) {
        if (source == "LuckyWheelProgress") {
            ++milestones;
            continue;
        }
        ASSERT_LT(spinIndex, 11);
        const json& spin = spins[static_cast<std::size_t>(spinIndex)];
        EXPECT_EQ(spin["progress"], spinIndex % 10 + 1);
        const std::string& label = shown[spin["item"].get<std::size_t>()];
        if (spin["gift"].get<bool>()) {
            EXPECT_EQ(source, "LuckyWheelGift");
            EXPECT_EQ(label, "800 + 1 key");
            EXPECT_EQ(value, 800);
        } else {
            EXPECT_EQ(source, "LuckyWheel");
            EXPECT_EQ(value, Coins(label)) << "item " << spin["item"];
            ++spinIndex;
            continue;
        }
        ++spinIndex;
    }
    EXPECT_EQ(spinIndex, 11);
    EXPECT_EQ(milestones, 3) << "milestones 3, 6 and 10";
    // The label counts down to the next free spin.
    EXPECT_EQ(TextOf(TreeFile("afterSpins"), "SpinButton", "Label").substr(0, 3), "3h ");

    const json store = Stored(data);
    EXPECT_EQ(store["user"]["luckyWheelProgress"], 1) << "the eleventh spin starts over";
    EXPECT_EQ(store["user"]["money"], Sum(paid));
    EXPECT_EQ(store["user"]["lastFreeSpinTime"].get<std::string>().substr(0, 16),
              "2026-05-04T10:00");

    // A restart keeps the spin time: no free spin yet, the home button counts down.
    Run({Tree("restart")}, "2026-05-04T11:30:00");
    EXPECT_EQ(TextOf(TreeFile("restart"), "LuckyWheelButton", "Text").substr(0, 2), "2:");
}

// The online gift waits 300 s of game time; time with the game paused does not count. Claimed
// tripled by ad once ready, after the popup swapped its parts while open.
TEST_F(RewardsE2E, OnlineGiftWaitsOutGameTimeAndPaysPlainOrTripled) {
    GameRun run =
        Run({Line({{"time_scale", 0}}),
             Wait(400),
             Tree("paused"),
             Line({{"time_scale", 1}}),
             Tap("**/OnlineRewardButton"),
             WaitPanel("PopupOnlineReward"),
             Wait(1),
             Tree("waiting"),
             Line({{"wait_until", {{"exists", "**/PopupOnlineReward/**/ClaimAdsButton"}}},
                   {"timeout", 400}}),
             Wait(1),
             Tree("ready"),
             Tap("**/PopupOnlineReward/**/ClaimAdsButton"),
             Wait(2),
             Dump("tripled"),
             Line({{"wait_until", {{"exists", "**/OnlineRewardButton/**/Dot"}}}, {"timeout", 400}}),
             Wait(1.5),
             Tap("**/OnlineRewardButton"),
             WaitPanel("PopupOnlineReward"),
             Wait(1),
             Tap("**/PopupOnlineReward/**/ClaimButton"),
             Wait(0.3),
             kill},
            "2026-07-01T09:00:00", true);
    EXPECT_NE(TextOf(TreeFile("paused"), "OnlineRewardButton", "Text"), "Claim");
    EXPECT_TRUE(Shown(TreeFile("waiting"), "NotClaimableRoot"));
    EXPECT_FALSE(Shown(TreeFile("ready"), "NotClaimableRoot"));
    EXPECT_TRUE(Shown(TreeFile("ready"), "ClaimableRoot"));
    EXPECT_EQ(TextOf(TreeFile("ready"), "ClaimableRoot", "Value"), "50");

    // The gift became ready only after 300 s of game time had passed since start.
    auto paid = Payments(run, 0);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0], std::make_pair(std::string("OnlineGiftAds"), 150));
    EXPECT_EQ(paid[1], std::make_pair(std::string("OnlineGift"), 50));
    const int firstPay = run.Find("money");
    ASSERT_GE(firstPay, 0);
    EXPECT_GT(run.trace[static_cast<std::size_t>(firstPay)].value("t", 0.0), 300.5);
    EXPECT_GT(run.trace[static_cast<std::size_t>(firstPay)].value("rt", 0.0), 700.0);
    EXPECT_EQ(DumpFile("tripled")["money"], 150);
    EXPECT_EQ(Stored(data)["user"]["money"], 200) << "the plain claim was saved before the kill";
}

// A player away for 30 hours: the offline gift once (doubled by ad), and the leaderboard's
// simulated scores risen by 24 steps; a second start soon after greets no more.
TEST_F(RewardsE2E, AReturningPlayerGetsTheOfflineGiftOnceAndSlipsDownTheLeaderboard) {
    Seed(data, {{"lastTimeLogOut", "2026-08-01T04:00:00+00:00"},
                {"money", 40},
                {"score", 600},
                {"isFirstTimeOpen", false},
                {"albumBestScoreMap", {{"album_01", 4321}}}});
    GameRun run =
        Run({WaitPanel("PopupOfflineReward"), Wait(0.6), Tree("offline"), Dump("before"),
             Tap("**/PopupOfflineReward/**/ClaimAdsButton"), Wait(2), Dump("after"),
             Tap("**/LeaderboardButton"), WaitPanel("PopupLeaderboard"),
             WaitExists("**/PopupLeaderboard/**/ContinueButton"), Wait(0.5), Tree("board"),
             Tap("**/PopupLeaderboard/**/ContinueButton"), Wait(0.3), kill},
            "2026-08-02T10:00:00", true);
    EXPECT_EQ(TextOf(TreeFile("offline"), "PopupOfflineReward", "Value"), "1,000");
    EXPECT_EQ(FindNode(TreeFile("offline"), "CloseButton") != nullptr &&
                  FindNode(*FindNode(TreeFile("offline"), "PopupOfflineReward"), "CloseButton"),
              false)
        << "the gift is taken with one of its claims";
    auto paid = Payments(run, 40);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(std::string("OfflineGiftAds"), 2000));
    auto rises = run.Events("leaderboard_rise");
    ASSERT_EQ(rises.size(), 1u);
    EXPECT_EQ(rises[0]["rise"], 24 * 15);  // (30 h - 6 h) / 1 h steps of 15
    const json before = DumpFile("before"), after = DumpFile("after");
    EXPECT_EQ(after["money"], 2040);
    EXPECT_EQ(after["leaderboard"]["offset"], 360);
    EXPECT_GT(after["leaderboard"]["rank"], before["leaderboard"]["rank"]);
    EXPECT_EQ(after["leaderboard"]["tier"], "Silver");
    // The board shows the player's row at the risen rank.
    EXPECT_EQ(Coins(TextOf(TreeFile("board"), "PlayerRank", "Rank")),
              after["leaderboard"]["rank"].get<int>());

    json store = Stored(data);
    EXPECT_EQ(store["user"]["money"], 2040);
    EXPECT_EQ(store["user"]["totalScoreOffset"], 360);
    EXPECT_EQ(store["user"]["score"], 600);
    EXPECT_EQ(store["user"]["albumBestScoreMap"]["album_01"], 4321);

    GameRun again = Run({Wait(2), Dump("again")}, "2026-08-02T10:05:00");
    EXPECT_EQ(again.Find("panel_open", "panel", "PopupOfflineReward"), -1);
    EXPECT_EQ(DumpFile("again")["money"], 2040);
    EXPECT_EQ(DumpFile("again")["leaderboard"]["offset"], 360);
}

// Three keys collected (as won campaigns raise them) open the room; three chests pay what they
// hold, the rest are peeked at, three more keys by ad close them again.
TEST_F(RewardsE2E, ChestRoomOpensWithThreeKeysAndEveryChestPaysWhatItHeld) {
    Seed(data, {{"KeyCount", 2}, {"isFirstTimeOpen", false}});
    GameRun shortOfKeys =
        Run({Tap("**/ChestRoomButton"), Wait(0.5), Dump("short")}, "2026-09-09T12:00:00");
    EXPECT_EQ(shortOfKeys.Find("panel_open", "panel", "PopupChestRoom"), -1);
    EXPECT_GE(shortOfKeys.Find("panel_open", "panel", "PopupNotification"), 0);

    Seed(data, {{"KeyCount", 0}, {"isFirstTimeOpen", false}});
    std::vector<std::string> script = {Line({{"collect_key", {0, 0, 0}}}),
                                       Wait(0.3),
                                       Tree("flying"),
                                       Line({{"collect_key", {1, 0, 0}}}),
                                       Line({{"collect_key", {-1, 0, 0}}}),
                                       Wait(3),
                                       Tree("home"),
                                       Tap("**/ChestRoomButton"),
                                       WaitPanel("PopupChestRoom"),
                                       Wait(0.6),
                                       Tree("room")};
    for (int i : {0, 4, 8}) {
        script.push_back(
            Tap("**/PopupChestRoom/**/ChestSlot[" + std::to_string(i) + "]/ChestItem"));
        script.push_back(Wait(0.6));
    }
    script.push_back(Tree("peek"));
    script.push_back(Tap("**/PopupChestRoom/**/GetKeyButton"));
    script.push_back(Wait(2));
    script.push_back(Tree("refilled"));
    for (int i : {1, 2, 3}) {
        script.push_back(
            Tap("**/PopupChestRoom/**/ChestSlot[" + std::to_string(i) + "]/ChestItem"));
        script.push_back(Wait(0.6));
    }
    script.push_back(Wait(0.2));
    script.push_back(kill);
    GameRun run = Run(script, "2026-09-09T12:05:00", true);

    EXPECT_GT(FindNode(TreeFile("flying"), "KeyStatus") ? 1 : 0, 0);
    EXPECT_EQ(TextOf(TreeFile("home"), "ChestRoomButton", "Text"), "3/3");
    // What each opened chest pays is what its slot held.
    const json room = TreeFile("room");
    std::vector<const json*> slots;
    FindAll(room, "ChestSlot", slots);
    ASSERT_EQ(slots.size(), 9u);
    auto held = [&](int i) {
        const json& slot = *slots[static_cast<std::size_t>(i)];
        const json* gift = FindNode(slot, "Gift");
        const json* coin = FindNode(slot, "Coin");
        std::string giftText = gift ? TextOf(*gift, "Gift", "Value") : "";
        return std::make_pair(Coins(TextOf(*coin, "Coin", "Value")), giftText);
    };
    auto paid = Payments(run, 0);
    ASSERT_EQ(paid.size(), 6u);
    const int opened[] = {0, 4, 8, 1, 2, 3};
    // The gift chest pays its gift; every other chest its coins. Which chest is the gift is
    // random: the trace's source tells.
    for (std::size_t k = 0; k < paid.size(); ++k) {
        const auto [coins, giftText] = held(opened[k]);
        if (paid[k].first == "ChestRoomGift")
            EXPECT_EQ(paid[k].second, Coins(giftText));
        else
            EXPECT_EQ(paid[k], std::make_pair(std::string("ChestRoom"), coins))
                << "chest " << opened[k];
    }
    const json peek = TreeFile("peek");
    EXPECT_TRUE(Shown(peek, "GetKeyButton"));
    EXPECT_FALSE(Shown(peek, "KeyContainer"));
    EXPECT_GE(run.Find("ad", "placement", "GetChestRoomKeys"), 0);
    EXPECT_TRUE(Shown(TreeFile("refilled"), "KeyContainer"));

    const json store = Stored(data);
    EXPECT_EQ(store["user"]["KeyCount"], 0);
    EXPECT_EQ(store["user"]["money"], Sum(paid));
}

// Climbing into Silver (500) from 450 with 60 points pays its 200 coins and shows Continue;
// from 480 with 12 points the lift of 8 is offered, its refusal two seconds later, and the ad
// lifts into Silver; 11 short of a tier there is no offer.
TEST_F(RewardsE2E, ClimbingIntoATierPaysItOnceWithAndWithoutTheAdLift) {
    Seed(data, {{"score", 450}, {"isFirstTimeOpen", false}});
    GameRun plain =
        Run({Line({{"leaderboard_points", 60}}), WaitPanel("PopupLeaderboard"), Wait(0.3),
             Tree("opening"), WaitExists("**/PopupLeaderboard/**/ContinueButton", 10), Wait(0.5),
             Tree("reached"), Tap("**/PopupLeaderboard/**/ContinueButton"), Wait(0.5),
             Dump("plain"), kill},
            "2026-10-10T10:00:00", true);
    auto paid = Payments(plain, 0);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(std::string("TierReward"), 200));
    EXPECT_EQ(TextOf(TreeFile("opening"), "NextTierReward", "Value"), "200");
    EXPECT_TRUE(Shown(TreeFile("reached"), "Paid"));
    EXPECT_EQ(TextOf(TreeFile("reached"), "TierLabel", "TierLabel"), "Silver Tier");
    EXPECT_FALSE(Shown(TreeFile("reached"), "AddRankButton"));
    EXPECT_GE(plain.Find("leaderboard_closed"), 0);
    EXPECT_EQ(DumpFile("plain")["leaderboard"]["score"], 510);
    json store = Stored(data);
    EXPECT_EQ(store["user"]["score"], 510);
    EXPECT_EQ(store["user"]["money"], 200);

    // Opened again to look: Silver is held, no second payment.
    GameRun look = Run({Tap("**/LeaderboardButton"), WaitPanel("PopupLeaderboard"),
                        WaitExists("**/PopupLeaderboard/**/ContinueButton", 10),
                        Tap("**/PopupLeaderboard/**/ContinueButton"), Wait(0.5)},
                       "2026-10-10T10:10:00");
    EXPECT_TRUE(look.Events("money").empty());

    Seed(data, {{"score", 480}, {"isFirstTimeOpen", false}});
    GameRun lifted =
        Run({Line({{"leaderboard_points", 12}}), WaitPanel("PopupLeaderboard"),
             WaitExists("**/PopupLeaderboard/**/AddRankButton", 10), Wait(0.5), Tree("offer"),
             Wait(2), Tree("refuse"), Tap("**/PopupLeaderboard/**/AddRankButton"),
             WaitExists("**/PopupLeaderboard/**/ContinueButton", 10), Wait(0.3), Tree("lifted"),
             Tap("**/PopupLeaderboard/**/ContinueButton"), Wait(0.5)},
            "2026-10-11T10:00:00");
    EXPECT_EQ(TextOf(TreeFile("offer"), "AddRankButton", "Label"), "+8 scores");
    EXPECT_FALSE(Shown(TreeFile("offer"), "CloseButton"));
    EXPECT_TRUE(Shown(TreeFile("refuse"), "CloseButton"));
    EXPECT_GE(lifted.Find("ad", "placement", "UpRankToNextTier"), 0);
    paid = Payments(lifted, 0);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::make_pair(std::string("TierReward"), 200));
    EXPECT_TRUE(Shown(TreeFile("lifted"), "Paid"));
    store = Stored(data);
    EXPECT_EQ(store["user"]["score"], 500);
    EXPECT_EQ(store["user"]["money"], 200);

    Seed(data, {{"score", 478}, {"isFirstTimeOpen", false}});
    GameRun far = Run({Line({{"leaderboard_points", 11}}), WaitPanel("PopupLeaderboard"),
                       WaitExists("**/PopupLeaderboard/**/ContinueButton", 10), Wait(0.3),
                       Tree("far"), Tap("**/PopupLeaderboard/**/ContinueButton"), Wait(0.5)},
                      "2026-10-12T10:00:00");
    EXPECT_FALSE(Shown(TreeFile("far"), "AddRankButton"));
    EXPECT_TRUE(far.Events("money").empty());
    EXPECT_EQ(Stored(data)["user"]["score"], 489);
}

}  // namespace
}  // namespace lt::testing

namespace lt::testing {
namespace {

// Coins buy a locked album or track beside the ad mark: the price is spent through the coin
// balance, refused when it does not reach, and the unlock is in the store at once.
TEST_F(RewardsE2E, CoinsUnlockALockedAlbumOrTrackAsAnAlternativeToTheAd) {
    Seed(data, {{"money", 1500},
                {"isFirstTimeOpen", false},
                {"tutExecutedMap", {{"Tut1", true}, {"Tut2", true}}}});
    GameRun run = Run({Tree("cards"), Tap("**/AlbumCard[2]/**/UnlockCoinsButton"), Wait(0.5),
                       Tap("**/AlbumCard[3]/**/UnlockCoinsButton"), Wait(0.5),
                       Tap("**/AlbumCard[0]/**/PlayButton"), WaitPanel("PlayScreen"), Wait(1.5),
                       Tap("**/PlayScreen/**/UnlockCoinsButton"), Wait(0.5), Dump("bought"), kill},
                      "2026-11-11T11:00:00", true);
    EXPECT_EQ(TextOf(TreeFile("cards"), "UnlockCoinsButton", "Label"), "1,200");
    auto spends = run.Events("money");
    ASSERT_EQ(spends.size(), 3u);
    EXPECT_EQ(spends[0]["source"], "UnlockAlbum");
    EXPECT_EQ(spends[0]["value"], -1200);
    EXPECT_TRUE(spends[0]["ok"].get<bool>());
    EXPECT_EQ(spends[1]["source"], "UnlockAlbum");
    EXPECT_FALSE(spends[1]["ok"].get<bool>()) << "300 coins do not buy an album";
    EXPECT_EQ(spends[2]["source"], "UnlockTrack");
    EXPECT_EQ(spends[2]["value"], -250);
    EXPECT_TRUE(spends[2]["ok"].get<bool>());
    EXPECT_EQ(DumpFile("bought")["money"], 50);

    const json store = Stored(data);
    EXPECT_EQ(store["user"]["money"], 50);
    // Tracks are kept beside the albums as "albumId/trackId".
    int albums = 0, tracks = 0;
    for (const auto& [id, on] : store["user"]["albumUnlockedMap"].items())
        (id.find('/') == std::string::npos ? albums : tracks) += on.get<bool>() ? 1 : 0;
    EXPECT_EQ(albums, 1);
    EXPECT_EQ(tracks, 1);
}

}  // namespace
}  // namespace lt::testing
