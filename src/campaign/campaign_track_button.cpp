/*
 * Runs one track button through its start tap and its graded waits. WaitToTap starts a coroutine
 * that moves the indicator from "Wait" to "Tap" and scores a Miss if it runs out, while Update
 * moves the fill. OnClick either starts the metronome or ends the wait with a grade. Both endings
 * go through StopIndicator and then Score, which reports to the callback given to Init; the due
 * time and beat they share are those of the latest wait.
 */
#include "campaign/campaign_track_button.hpp"

#include <algorithm>

#include "campaign/campaign_game_controller.hpp"
#include "campaign/tap_timing.hpp"
#include "content/campaign_config.hpp"
#include "content/track_config.hpp"
#include "music/metronome.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/assets.hpp"
#include "platform/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace lt {

namespace {
constexpr double kWait = CampaignConfig::WaitBeatOffset;
constexpr double kMaxTap = CampaignConfig::MaxTapBeatOffset;

platform::SpritePtr Icon(const std::string& path) {
    return path.empty() ? nullptr : platform::Assets::LoadSprite(path);
}

void Show(platform::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

CampaignGameController* Controller() {
    return CampaignGameController::HasInstance() ? CampaignGameController::Instance() : nullptr;
}
}  // namespace

// Keeps the address of trackConfig, so the config must outlive the button. The button ends up
// free, hidden and not tappable until SetStartButton or WaitToTap enables it.
void CampaignTrackButton::Init(const TrackConfig& trackConfig, ScoredCallback onScored) {
    _trackConfig = &trackConfig;
    _onScored = std::move(onScored);
    if (iconOn) iconOn->sprite = Icon(trackConfig.iconOn);
    if (iconOff) iconOff->sprite = Icon(trackConfig.iconOff);
    SetAssigned(false);
    ShowIndicator(false);
    SetInteractable(false);
}

void CampaignTrackButton::SetInteractable(bool on) {
    if (btn) btn->interactable = on;
}

void CampaignTrackButton::ShowIndicator(bool on) {
    if (indicator) indicator->SetActive(on);
}

// Swaps the icons only; whether the button can be tapped does not depend on it.
void CampaignTrackButton::SetAssigned(bool isAssigned) {
    _isAssigned = isAssigned;
    Show(iconOn.get(), !isAssigned);
    Show(iconOff.get(), isAssigned);
}

void CampaignTrackButton::SetStartButton(int startBeat) {
    _isStartButton = true;
    _startBeat = startBeat;
    SetInteractable(true);
    ShowIndicator(true);
    if (perfectIndicator) perfectIndicator->SetActive(false);
    if (indicatorFill) {
        indicatorFill->fillAmount = 1;
        indicatorFill->sprite = indicatorStart;
        indicatorFill->color = colorStart;
    }
    if (indicatorLabel) indicatorLabel->text = kStartLabel;
}

// activeSelf is the indicator's own flag, so a hidden parent does not make this empty.
std::string CampaignTrackButton::IndicatorText() const {
    if (!indicator || !indicator->activeSelf() || !indicatorLabel) return {};
    return indicatorLabel->text;
}

void CampaignTrackButton::WaitToTap(double dueTime, float beatInterval) {
    StartCoroutine(WaitRoutine(dueTime, beatInterval));
}

platform::Coroutine CampaignTrackButton::WaitRoutine(double dueTime, float beatInterval) {
    const double b = beatInterval;
    // Overlapping waits each add one here and overwrite the shared due time and beat, which is why
    // a tap is measured against the latest. The routine itself goes on with its own parameters.
    ++_waiting;
    _timeSinceWait = platform::Time::time();
    _dueTime = dueTime;
    _beatInterval = beatInterval;
    ShowIndicator(true);
    if (perfectIndicator) perfectIndicator->SetActive(true);
    if (indicatorFill) {
        indicatorFill->sprite = indicatorWait;
        indicatorFill->color = colorWait;
    }
    if (indicatorLabel) indicatorLabel->text = kWaitLabel;
    SetInteractable(true);
    Update();  // the fill from the wait's first frame

    // With a due time of 10 s, a beat of 0.5 s and a limit of 1.5 beats, "Tap" shows from 9.25 s
    // and the Miss comes in the first frame after 10.75 s.
    co_await platform::WaitUntil(
        [dueTime, b] { return platform::Time::time() >= dueTime - (kMaxTap * b); });
    if (indicatorLabel) indicatorLabel->text = kTapLabel;
    if (indicatorFill) {
        indicatorFill->sprite = indicatorTap;
        indicatorFill->color = colorTap;
    }

    co_await platform::WaitUntil([dueTime] { return platform::Time::time() >= dueTime; });
    if (CampaignGameController* controller = Controller()) controller->TryExecuteTut2(this);

    co_await platform::WaitUntil(
        [dueTime, b] { return platform::Time::time() > dueTime + (kMaxTap * b); });
    TapMeasure measure;
    // There is no press to time, so both distances come from the current frame.
    measure.distance = measure.frameDistance = (platform::Time::time() - dueTime) / b;
    measure.timedOut = true;
    // This ends the other overlapping waits too, so together they give one Miss.
    StopIndicator();
    Score(ScoreType::Miss, measure);
}

void CampaignTrackButton::Update() {
    // The fill runs over the 8.5 beats of the latest wait: empty seven beats before the heard
    // beat, at 7 / 8.5 on it, full when the tap can no longer come.
    if (_waiting <= 0 || !indicatorFill || _beatInterval <= 0) return;
    const double b = _beatInterval;
    const double start = _dueTime - kWait * b;
    // With a due time of 10 s and a beat of 0.5 s the fill starts at 6.5 s and spans 4.25 s, so at
    // the due moment it is 3.5 / 4.25, about 0.82.
    const double t = (platform::Time::time() - start) / ((kWait + kMaxTap) * b);
    indicatorFill->fillAmount = static_cast<float>(std::clamp(t, 0.0, 1.0));
}

void CampaignTrackButton::OnClick() {
    if (_isStartButton) {
        // Cleared before the clock starts, so a later tap is handled as a graded one and cannot
        // start the metronome again.
        _isStartButton = false;
        SetInteractable(false);
        ShowIndicator(false);
        if (CampaignGameController* controller = Controller())
            controller->StartMetronome(_startBeat);
    } else if (_waiting > 0) {
        // Timed by the press that began this tap, wherever the frame is now.
        // The hint's pause stops the game in the frame that passed the due moment; a tap under
        // it is on the beat, not a frame late.
        const bool held = _heldOnDue && platform::Time::timeScale() == 0;
        const double tap =
            held ? _dueTime
                 : TapTiming::EventGameTime(platform::Input::LastPressTime(),
                                            platform::Time::unscaledTime(), platform::Time::time(),
                                            platform::Time::timeScale());
        const double due = _dueTime;
        // The fallback beat keeps the divisions below from dividing by zero.
        const double b = _beatInterval > 0 ? _beatInterval : 0.5;
        TapMeasure measure;
        // A tap at 9.9 s for a due time of 10 s and a beat of 0.5 s gives -0.2, a fifth of a beat
        // early.
        measure.distance = (tap - due) / b;
        measure.frameDistance = (platform::Time::time() - due) / b;
        // Stopped before scoring, so the callback finds the button no longer waiting and the
        // running waits cannot add a Miss.
        StopIndicator();
        Score(TapTiming::Grade(measure.distance), measure);
    }
    onClick.Dispatch();
}

void CampaignTrackButton::StopIndicator() {
    StopAllCoroutines();
    _waiting = 0;
    // A hold belongs to one wait; left set, it could put a tap of a later wait on the beat.
    _heldOnDue = false;
    ShowIndicator(false);
    SetInteractable(false);
}

void CampaignTrackButton::Score(ScoreType scoreType, const TapMeasure& measure) {
    if (_onScored && _trackConfig) _onScored(scoreType, *_trackConfig, measure);
}

}  // namespace lt
