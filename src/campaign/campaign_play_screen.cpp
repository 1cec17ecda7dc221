/*
 * Turns the script's beats into taps to make, and the taps into a score. Ahead of each entry the
 * matching button is armed with its due time; the button reports a grade to OnScored, which
 * updates the streak and the score and, on a Miss, pauses the run and offers a revive. Three flags
 * steer the end: _isComplete means the last beat was reached, the active block means a Miss awaits
 * a revive, and _resultShown lets only one result open. The controller must have its album and
 * clock before the screen is set up.
 */
#include "campaign/campaign_play_screen.hpp"

#include "ads/ad_manager.hpp"
#include "campaign/campaign_game_controller.hpp"
#include "campaign/campaign_script.hpp"
#include "campaign/popup_campaign_complete.hpp"
#include "campaign/popup_campaign_revive.hpp"
#include "campaign/score_notif.hpp"
#include "campaign/tap_timing.hpp"
#include "content/album_config.hpp"
#include "content/campaign_rules.hpp"
#include "content/config_manager.hpp"
#include "content/content_database.hpp"
#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "music/audio_assistant.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "platform/audio/audio_engine.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

namespace {

// A function-local static exists from its first use, so the opener can be installed before there
// is a screen and serves every later one.
CampaignPlayScreen::SettingOpener& Opener() {
    static CampaignPlayScreen::SettingOpener opener;
    return opener;
}

CampaignGameController* Controller() {
    return CampaignGameController::HasInstance() ? CampaignGameController::Instance() : nullptr;
}

// Null until the configuration database is there; scoring then gives 0 points.
const AlbumConfigGroup* Albums() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->Database() ? &config->Database()->Albums() : nullptr;
}

// The saved timing offset, within its range.
int TimingOffsetMs() {
    return GameManager::Exists()
               ? TapTiming::ClampOffset(GameManager::Instance()->data.setting.timingOffsetMs)
               : 0;
}

}  // namespace

void CampaignPlayScreen::SetSettingOpener(SettingOpener opener) {
    Opener() = std::move(opener);
}

bool CampaignPlayScreen::IsSettingOpen() {
    return GUIManager::Exists() && GUIManager::Instance()->IsOpen(UiPanelType::PopupSetting);
}

// Opens or reuses the screen. The instance is set before the set-up, because the controller finds
// its track buttons through it.
void CampaignPlayScreen::Show() {
    GUIManager* gui = GUIManager::Instance();
    CampaignPlayScreen* screen =
        gui ? gui->NewPanelAs<CampaignPlayScreen>(UiPanelType::CampaignPlayScreen) : nullptr;
    _instance = screen;
    if (!screen) return;
    // Replaying keeps the same screen open over a new scene: set it up for the new stage.
    if (screen->isInited)
        screen->Init();
    else
        screen->OnAppear();
}

void CampaignPlayScreen::OnAppear() {
    // A repeated call does nothing, so the tick listener and the buttons are not set up twice;
    // only Show runs Init again, for a replay.
    if (isInited) return;
    UIPanel::OnAppear();
    isInited = true;
    Init();
}

void CampaignPlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    if (CampaignGameController* controller = Controller())
        if (lt::Metronome* clock = controller->Metronome())
            clock->onTick.RemoveListener(this, &CampaignPlayScreen::OnMetronomeTick);
    platform::TweenManager::KillByTarget(this);
    // Cleared only while it still points here, so a screen that closes late does not wipe its
    // successor.
    if (_instance.get() == this) _instance.reset();
}

// Builds the screen for the controller's current album and resets the run. It also serves a
// replay, so whatever an earlier run left behind, such as buttons, score, streak, block and result
// flags, has to be reset here.
void CampaignPlayScreen::Init() {
    CampaignGameController* controller = Controller();
    _albumConfig = controller ? controller->Album() : nullptr;
    if (controller && controller->Metronome())
        controller->Metronome()->onTick.AddListener(this, &CampaignPlayScreen::OnMetronomeTick);

    // The references go first, so none is left pointing at a button being destroyed.
    _trackButtons.clear();
    Utils::DestroyChildren(trackButtonContainer.get());
    platform::Ref<CampaignPlayScreen> self(this);
    if (_albumConfig && trackButtonTemplate)
        for (const TrackConfig& track : _albumConfig->tracks)
            if (CampaignTrackButton* button = trackButtonTemplate(trackButtonContainer.get())) {
                // The callback holds a reference that turns null with the screen, so a grade
                // arriving after it has gone is dropped.
                button->Init(
                    track, [self](ScoreType type, const TrackConfig& t, const TapMeasure& measure) {
                        if (self) self->OnScored(type, t, measure);
                    });
                _trackButtons.emplace_back(button);
            }
    if (scoreNotifTemplate)
        platform::PoolRegistry::Register(ScoreNotif::kPoolName, scoreNotifTemplate);

    // The button of the script's start entry doubles as the start button and carries the beat the
    // clock starts on. The buttons must exist by now, since it is looked up among them.
    if (_albumConfig)
        if (const CampaignTrackData* start =
                CampaignScript::StartEntry(_albumConfig->campaignConfig))
            if (start->track)
                if (CampaignTrackButton* button = FindButton(*start->track)) {
                    button->SetStartButton(start->startBeat);
                    if (controller) controller->TryExecuteTut1(button);
                }

    // _currentScore is the number on display, which counts up behind the real total in _score.
    _currentScore = 0;
    _score = 0;
    if (scoreText) scoreText->text = "0";
    _currentPerfectStreak = 0;
    if (block) block->SetActive(false);
    _isComplete = false;
    _resultShown = false;
    if (AdManager::Exists()) AdManager::Instance()->ShowBanner(AdsNetwork::Max);
}

CampaignTrackButton* CampaignPlayScreen::FindButton(const TrackConfig& track) const {
    // Tracks are compared by address: it must be the album's own TrackConfig, as an equal copy
    // would not match.
    for (const auto& b : _trackButtons)
        if (b && b->Track() == &track) return b.get();
    return nullptr;
}

bool CampaignPlayScreen::IsBlocked() const {
    return block && block->activeSelf();
}

void CampaignPlayScreen::Update() {
    // The back key (Escape on the desktop) opens the settings, as in free play.
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) ShowSetting();
}

// Arms buttons WaitBeatOffset beats ahead, to give the player time to see the tap coming. If that
// offset were 4 and a beat 0.5 s, total beat 12 would arm the entry starting on 16, with its grid
// time 2 s after the last tick.
void CampaignPlayScreen::OnMetronomeTick(int) {
    if (_isComplete || !_albumConfig) return;
    CampaignGameController* controller = Controller();
    lt::Metronome* clock = controller ? controller->Metronome() : nullptr;
    if (!clock) return;
    const int total = clock->CurrentBeatTotal();
    const CampaignConfig& config = _albumConfig->campaignConfig;
    const float b = clock->BeatInterval();
    for (const CampaignTrackData& entry : config.trackDatas) {
        if (entry.startBeat != total + CampaignConfig::WaitBeatOffset || !entry.track) continue;
        if (CampaignTrackButton* button = FindButton(*entry.track)) {
            // Due when the entry's beat is heard: its grid time (where its sounds are placed)
            // plus the output latency and the player's offset.
            const double beatTime = clock->LastTickTime() + CampaignConfig::WaitBeatOffset * b;
            const double due = TapTiming::HeardTime(
                beatTime, platform::AudioEngine::Get().OutputLatencySeconds(), TimingOffsetMs());
            button->WaitToTap(due, b);
        }
    }
    // Tested for equality, so the end is found only on a tick with exactly this total. The flag
    // then makes later ticks return at the top, and the timer starts once.
    if (total == config.totalBeat) {
        _isComplete = true;
        platform::Ref<CampaignPlayScreen> self(this);
        // The short wait runs in real time; having the screen as its target lets OnDisappear
        // cancel it.
        platform::TweenManager::DelayedCall(
            kCompleteDelay,
            [self] {
                if (self) self->Complete();
            },
            true)
            .SetTarget(this)
            .SetLink(LifeToken());
    }
}

// Takes a button's grade through streak, points, trace, the consequences of a Miss, score and
// notice. The streak is updated first because the points and the notice both use the new value:
// Perfect, Perfect, Miss gives 1, 2, 0.
void CampaignPlayScreen::OnScored(ScoreType scoreType, const TrackConfig& track,
                                  const TapMeasure& measure) {
    _currentPerfectStreak = scoreType == ScoreType::Perfect ? _currentPerfectStreak + 1 : 0;
    const AlbumConfigGroup* albums = Albums();
    const int points =
        albums ? CampaignScoring::Of(*albums).Points(scoreType, _currentPerfectStreak) : 0;

    // Distances are in beats, and 60 / tempo converts them to seconds: 0.25 beats at tempo 120 is
    // 0.25 * 0.5 = 0.125 s. A missing album or a tempo of 0 gives 0 instead of a division by zero.
    platform::Trace::Emit(
        "grade", {{"track", _albumConfig ? _albumConfig->IndexOf(track) : -1},
                  {"trackId", track.trackId},
                  {"grade", ToString(scoreType)},
                  {"distance", measure.distance},
                  {"distance_s", measure.distance * (_albumConfig && _albumConfig->tempo > 0
                                                         ? 60.0 / _albumConfig->tempo
                                                         : 0.0)},
                  {"frame_distance", measure.frameDistance},
                  {"timed_out", measure.timedOut},
                  {"points", points},
                  {"streak", _currentPerfectStreak}});

    if (scoreType == ScoreType::Miss && !_isComplete) {
        // The run stops here until a revive; after the last beat a late Miss is only scored.
        if (CampaignGameController* controller = Controller()) controller->Pause();
        if (block) block->SetActive(true);
        if (auto* audio = AudioAssistant::Instance()) audio->PlaySfx(missSound);
        platform::Ref<CampaignPlayScreen> self(this);
        // This must run in real time, as the pause above has stopped scaled time and the popup
        // would never come.
        platform::TweenManager::DelayedCall(
            kReviveDelay,
            [self] {
                // During the delay the run may have been revived or its result shown; the popup is
                // then no longer wanted.
                if (self && !self->_resultShown && self->IsBlocked()) PopupCampaignRevive::Show();
            },
            true)
            .SetTarget(this)
            .SetLink(LifeToken());
    } else if (scoreType == ScoreType::Miss) {
        if (auto* audio = AudioAssistant::Instance()) audio->PlaySfx(missSound);
    }
    AddScore(points);
    ShowNotice(scoreType, track);
}

// The total changes at once while the display catches up over 0.2 s. Example: at 100, adding 50
// counts towards 150; if 30 more arrive when 120 is showing, the old count is stopped and a new
// one runs from 120 to 180.
void CampaignPlayScreen::AddScore(int score) {
    _score += score;
    platform::Trace::Emit("score", {{"score", _score}, {"added", score}});
    platform::Ref<platform::Text> text = scoreText;
    platform::Ref<CampaignPlayScreen> self(this);
    // Without this, two running counts would write different numbers to the same text.
    if (text) platform::TweenManager::KillByTarget(text.get());
    platform::TweenManager::VirtualInt(_currentScore, _score, 0.2f,
                                       [self, text](int v) {
                                           if (!self) return;
                                           self->_currentScore = v;
                                           if (text) text->text = Utils::ToFormatString(v);
                                       })
        .SetTarget(scoreText.get())
        .SetLink(LifeToken());
}

// Prefers the performer playing the track. A tap can be graded before the script has set the
// track, so the first idle performer is the fallback, the same choice the controller would make at
// that moment. Null when neither exists.
PlayableCharacter* CampaignPlayScreen::NoticePerformer(const TrackConfig& track) const {
    CampaignGameController* controller = Controller();
    if (!controller) return nullptr;
    for (const auto& c : controller->Characters())
        if (c && c->Track() == &track) return c.get();
    for (const auto& c : controller->Characters())
        if (c && c->GetState() == CharacterState::Idle) return c.get();
    return nullptr;
}

// Needs the pool registered by Init, a performer and a container; if one is missing the notice is
// skipped, with the score already counted.
void CampaignPlayScreen::ShowNotice(ScoreType scoreType, const TrackConfig& track) {
    PlayableCharacter* performer = NoticePerformer(track);
    platform::ObjectPool* pool = platform::PoolRegistry::Find(ScoreNotif::kPoolName);
    if (!performer || !pool || !scoreNotifContainer) return;
    const platform::Vec3 world =
        performer->transform()->position() + platform::Vec3{0, kNoticeRise, 0};
    platform::Transform* t = pool->Spawn(world, 0, scoreNotifContainer.get());
    if (!t) return;
    // The notice lives on the screen's canvas: placed where the stage camera shows that point.
    if (auto* rt = t->rectTransform()) {
        platform::Camera* camera = platform::Camera::main();
        auto* container = scoreNotifContainer->rectTransform();
        platform::Vec2 local;
        // Without a camera or a container rectangle the notice stays where the pool spawned it.
        if (camera && container) {
            const platform::Vec3 screen = camera->WorldToScreenPoint(world);
            if (platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    container, {screen.x, screen.y}, local)) {
                // With both anchors in the middle, the anchored position is measured from the
                // container's centre, which matches the local point as long as the container's
                // pivot is centred too.
                rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rt->SetAnchoredPosition(local);
            }
        }
    }
    if (auto* notice = t->gameObject()->GetComponent<ScoreNotif>())
        notice->Init(scoreType, _currentPerfectStreak);
}

// Ignored while the settings are open, so pressing Escape again does not open a second popup. The
// opener gets two callbacks: the first pauses the run, the second resumes it.
void CampaignPlayScreen::ShowSetting() {
    if (IsSettingOpen() || !Opener()) return;
    Opener()(
        [] {
            if (CampaignGameController* controller = Controller()) controller->Pause();
        },
        [] {
            // A Miss may have paused the run under the popup: the revive resumes it, not this.
            CampaignPlayScreen* screen = Instance();
            if (screen && screen->IsBlocked()) return;
            if (CampaignGameController* controller = Controller()) controller->Unpause();
        });
}

void CampaignPlayScreen::StopLive() {
    if (_albumConfig)
        if (GameManager* gm = Gm()) gm->PlayAlbum(*_albumConfig);
}

// Lifts the block before resuming, so the run no longer counts as stopped by a Miss. Score and
// beat are left as they are, and the script goes on from where it was paused.
void CampaignPlayScreen::Revive() {
    if (block) block->SetActive(false);
    if (CampaignGameController* controller = Controller()) controller->Unpause();
}

// Ends the run as won when the last beat was reached, otherwise as lost. Only a win stops the
// controller's coroutines and sends out a key; a lost run keeps its pause.
void CampaignPlayScreen::Complete() {
    // One result per run: a late Miss or a second timer must not open another.
    if (_resultShown) return;
    _resultShown = true;
    if (_isComplete) {
        if (CampaignGameController* controller = Controller()) {
            // Ends the game-break routine, so no ad attempt pauses the game behind the result.
            controller->StopAllCoroutines();
            // The key of a won campaign flies from the performer of the script's last entry.
            platform::Vec3 from{};
            const CampaignTrackData* last = nullptr;
            // Finds the entry with the latest start, whatever the list's order; with >= a tie goes
            // to the later one, so starts 8, 16, 16 pick the third.
            if (_albumConfig)
                for (const CampaignTrackData& e : _albumConfig->campaignConfig.trackDatas)
                    if (!last || e.startBeat >= last->startBeat) last = &e;
            PlayableCharacter* performer =
                last && last->track ? NoticePerformer(*last->track) : nullptr;
            // With no performer found, the key starts from the world origin, and the event is
            // still sent.
            if (performer) from = performer->transform()->position();
            if (auto* hub = Evm()) hub->OnCollectKey.Dispatch(from);
        }
    }
    PopupCampaignComplete::Show(_isComplete, _score);
}

}  // namespace lt
