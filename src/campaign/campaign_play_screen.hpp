#pragma once
// The campaign's screen over the stage: one button per track, the running score and the grade
// notices. Seven beats before each script entry its button starts waiting for the tap due on
// the entry's beat; the grade is scored (a streak of Perfects earns a growing bonus) and a
// Miss stops the game and, a second later, offers a revive. One second after the script's last
// beat the result opens.
#include <functional>
#include <vector>

#include "campaign/campaign_track_button.hpp"
#include "content/content_enums.hpp"
#include "platform/audio/sound_event_id.hpp"
#include "platform/object.hpp"
#include "platform/pool/object_pool.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
class Text;
class Transform;
}  // namespace lt::platform

namespace lt {

class PlayableCharacter;
struct AlbumConfig;
struct TrackConfig;

class CampaignPlayScreen : public UIPanel {
public:
    using TrackButtonTemplate = std::function<CampaignTrackButton*(platform::Transform* parent)>;
    // Opens the settings popup (it belongs to the home screen's code, which app wires in).
    using SettingOpener =
        std::function<void(std::function<void()> onShow, std::function<void()> onClose)>;

    platform::Ref<platform::Text> scoreText;
    TrackButtonTemplate trackButtonTemplate;
    platform::Ref<platform::Transform> trackButtonContainer;
    platform::PoolTemplate scoreNotifTemplate;
    platform::Ref<platform::Transform> scoreNotifContainer;
    platform::Ref<platform::GameObject> block;
    platform::SoundEventId missSound;

    static constexpr float kReviveDelay = 1.0f;    // real time after a Miss
    static constexpr float kCompleteDelay = 1.0f;  // real time after the last beat
    static constexpr float kNoticeRise = 3.0f;     // world units above the performer

    static void Show();
    static CampaignPlayScreen* Instance() { return _instance.get(); }
    static void SetSettingOpener(SettingOpener opener);
    static bool IsSettingOpen();

    UiPanelType GetId() const override { return UiPanelType::CampaignPlayScreen; }
    void OnAppear() override;
    void OnDisappear() override;

    void OnScored(ScoreType scoreType, const TrackConfig& track, const TapMeasure& measure);
    void AddScore(int score);
    void OnMetronomeTick(int beat);
    void ShowSetting();
    void StopLive();
    void Revive();
    void Complete();

    const std::vector<platform::Ref<CampaignTrackButton>>& TrackButtons() const {
        return _trackButtons;
    }
    CampaignTrackButton* FindButton(const TrackConfig& track) const;
    int Score() const { return _score; }
    int CurrentScore() const { return _currentScore; }
    int PerfectStreak() const { return _currentPerfectStreak; }
    bool IsComplete() const { return _isComplete; }
    bool IsBlocked() const;
    // The performer a notice for `track` floats over: the one holding it, else the first idle.
    PlayableCharacter* NoticePerformer(const TrackConfig& track) const;

protected:
    void Update() override;

private:
    void Init();
    void ShowNotice(ScoreType scoreType, const TrackConfig& track);

    const AlbumConfig* _albumConfig = nullptr;
    std::vector<platform::Ref<CampaignTrackButton>> _trackButtons;
    int _currentScore = 0;
    int _score = 0;
    int _currentPerfectStreak = 0;
    bool _isComplete = false;
    bool _resultShown = false;
    static inline platform::Ref<CampaignPlayScreen> _instance;
};

}  // namespace lt
