#pragma once
// What the folders above the saved game do at the game manager's and the loading manager's
// turning points. The managers keep the order (saved game, notifications, interface, services,
// home; a mode on its loaded scene); src/app installs what each step does at start-up
// (app::RegisterGameFlow), so that player includes none of the folders above it. A step that
// nobody installed is skipped.
#include <functional>

namespace lt {

struct AlbumConfig;
enum class TutId;

struct GameFlow {
    // Push notifications: the seconds before the come-back reminder, asking for permission,
    // and arming the reminder.
    std::function<int(int maxOfflineRemindMinute)> secondToRemindComeback;
    std::function<void()> requestPushNotification;
    std::function<void(int secondToRemindComeback)> armRemindComeback;
    // At the end of the game manager's Awake: the interface's panels.
    std::function<void()> initInterface;
    // In the game manager's Start, before home loads: the game services, the settings applied,
    // then the ads, in that order.
    std::function<void()> startServices;
    // On the loaded home, free-play and campaign scenes.
    std::function<void()> showHome;
    std::function<void(const AlbumConfig&)> startFreePlay;
    std::function<void(const AlbumConfig&)> startCampaign;
    // An album was picked for free play (the count of picks this run, and whether it is the
    // first since install) or for a campaign: ads and analytics.
    std::function<void(const AlbumConfig&, int selectAlbumCount, bool firstPlay)> freePlayPicked;
    std::function<void(const AlbumConfig&)> campaignPicked;
    // A tutorial step was done for the first time.
    std::function<void(TutId)> tutorialPassed;
    // Whether the remote configuration lets ads show; none installed lets them.
    std::function<bool()> remoteAllowsAds;

    // The loading overlay: back to empty when a load starts; at the start of each load, the
    // progress call to use for it (none: no overlay); hidden when the scene is ready.
    std::function<void()> loadingReset;
    std::function<std::function<void(float progress, float speed)>()> loadingProgress;
    std::function<void()> loadingFinish;
    // The first app-open ad: whether it was shown (or given up on), and giving up on it.
    std::function<bool()> firstOpenAdShown;
    std::function<void()> giveUpFirstOpenAd;

    static GameFlow& Installed();
    static void Install(GameFlow flow);
};

}  // namespace lt
