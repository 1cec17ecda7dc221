#pragma once
// A full-screen house ad drawn above the game: the creative over a dark backdrop, the "Ad" badge,
// and a countdown before the close button appears. A rewarded ad also counts down to its reward,
// which is earned only when it has been watched that long; closing it earlier earns nothing.
// The ad runs on real time, so it goes on while the game is paused.
//
// The root object is named after the ad ("AdInterstitial", "AdRewarded", "AdAppOpen"); the close
// control is its "CloseButton", the creative (an ad click) its "Creative".
#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/object.hpp"

namespace lt::platform {

class Button;
class Text;

struct HouseAdOptions {
    std::string objectName = "AdInterstitial";
    double closeDelay = 5;     // seconds before the close button
    double rewardSeconds = 0;  // 0: no reward
    bool autoClose = false;    // close by itself once it may (after the reward)
};

class HouseAdView : public Component {
public:
    // Opens the ad; it counts from the next frame on (no callback runs inside Open).
    static HouseAdView* Open(const HouseAdOptions& options);
    // The full-screen ad on screen that has not closed yet, or nullptr. Only one is shown at a
    // time, whichever SDK showed it.
    static HouseAdView* Current();

    // Each called at most once.
    std::function<void()> onRewardEarned;
    std::function<void()> onClicked;
    std::function<void(bool rewardEarned)> onClosed;

    bool CanClose() const;
    bool RewardEarned() const { return _rewardEarned; }
    double Elapsed() const { return _elapsed; }
    // Runs the ad to its end at once: the close button appears, a reward is earned.
    void Finish();
    // Closes the ad now, as the player leaving it; with the reward only if it was earned.
    void Close();
    // The close button was pressed (does nothing before it may be closed).
    void PressClose();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Click();

    HouseAdOptions _options;
    bool _running = false;  // events only from the first frame on
    double _elapsed = 0;
    bool _rewardEarned = false;
    bool _closed = false;
    bool _clicked = false;
    Ref<Text> _countdown;
    Ref<Button> _closeButton;
};

}  // namespace lt::platform
