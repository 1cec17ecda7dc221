#pragma once
// One track of the album on the campaign screen. The start button ("Start") starts the clock;
// every other tap is a graded one: seven beats before an entry of its track the button starts
// waiting ("Wait", then "Tap" in the last beat and a half), its fill running over 8.5 beats
// with the due point marked at 7 / 8.5, and the tap is graded by its distance from the moment
// the player hears the due beat. Without a tap the wait ends in a Miss 1.5 beats after it.
#include <functional>

#include "content/content_enums.hpp"
#include "foundation/event_relay.hpp"
#include "foundation/zo_behaviour.hpp"
#include "platform/coroutine.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/render/sprite.hpp"

namespace lt::platform {
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace lt::platform

namespace lt {

struct TrackConfig;

// Where a graded tap fell, in beats from the due moment (negative: early): by its event's own
// time, and by the frame that handled it (for measuring only).
struct TapMeasure {
    double distance = 0;
    double frameDistance = 0;
    bool timedOut = false;  // no tap: the wait ran out
};

class CampaignTrackButton : public ZOBehaviour {
public:
    using ScoredCallback = std::function<void(ScoreType, const TrackConfig&, const TapMeasure&)>;

    platform::Ref<platform::Image> iconOn;   // shown while the track is free
    platform::Ref<platform::Image> iconOff;  // shown while the track is on a performer
    platform::Ref<platform::GameObject> indicator;
    platform::Ref<platform::GameObject> perfectIndicator;  // the due point on the fill
    platform::Ref<platform::Image> indicatorFill;
    platform::SpritePtr indicatorStart;
    platform::SpritePtr indicatorWait;
    platform::SpritePtr indicatorTap;
    // The fill's tint in each phase (white keeps the pictures as drawn).
    platform::Color colorStart = platform::Color::White();
    platform::Color colorWait = platform::Color::White();
    platform::Color colorTap = platform::Color::White();
    platform::Ref<platform::Text> indicatorLabel;
    platform::Ref<platform::Button> btn;
    platform::Ref<platform::Canvas> canvas;  // lifted above the hint overlay
    EventRelay<> onClick;                    // after every tap has been handled

    static constexpr const char* kStartLabel = "Start";
    static constexpr const char* kWaitLabel = "Wait";
    static constexpr const char* kTapLabel = "Tap";

    void Init(const TrackConfig& trackConfig, ScoredCallback onScored);
    void SetAssigned(bool isAssigned);
    void SetStartButton(int startBeat);
    // Starts a wait for a tap due at `dueTime` (game time of the heard due beat) on a clock
    // with `beatInterval`. Several waits may run at once; a tap ends them all and is measured
    // against the latest.
    void WaitToTap(double dueTime, float beatInterval);
    void OnClick();
    void StopIndicator();
    // The second hint holds the game on this button's due beat: a tap while it holds is on it.
    void HoldOnDue() { _heldOnDue = true; }
    void Score(ScoreType scoreType, const TapMeasure& measure = {});

    platform::Canvas* Canvas() const { return canvas.get(); }
    const TrackConfig* Track() const { return _trackConfig; }
    bool IsStartButton() const { return _isStartButton; }
    bool IsAssigned() const { return _isAssigned; }
    bool IsWaiting() const { return _waiting > 0; }
    double DueTime() const { return _dueTime; }
    // "Start", "Wait", "Tap", or empty while the indicator is hidden.
    std::string IndicatorText() const;

protected:
    void Update() override;

private:
    platform::Coroutine WaitRoutine(double dueTime, float beatInterval);
    void SetInteractable(bool on);
    void ShowIndicator(bool on);

    const TrackConfig* _trackConfig = nullptr;
    ScoredCallback _onScored;
    bool _isStartButton = false;
    bool _isAssigned = false;
    int _startBeat = 0;
    int _waiting = 0;            // wait routines running
    double _timeSinceWait = 0;   // game time at which the latest wait began
    double _dueTime = 0;         // its due moment
    float _beatInterval = 0.5f;  // its beat
    bool _heldOnDue = false;
};

}  // namespace lt
