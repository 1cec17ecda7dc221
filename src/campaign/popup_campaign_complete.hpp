#pragma once
// The end of a campaign run, won or lost: stars by the album's thresholds, the run's score
// counted up, the album's best score (saved on a new record, with the record sound), the
// previous and next albums to try, and Home / Replay / Next. A won run marks both campaign
// hints done.
#include <functional>
#include <vector>

#include "platform/audio/event_instance.hpp"
#include "platform/audio/sound_event_id.hpp"
#include "platform/object.hpp"
#include "platform/render/sprite.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
class Image;
class Text;
}  // namespace lt::platform

namespace lt {

class CampaignAlbumCard;
struct AlbumConfig;

// The albums a result offers around album `index`: the nearest locked ones before and after
// it; without any locked one, the plain neighbours and no ad mark.
struct CampaignNeighbours {
    int previous = -1;
    int next = -1;
    bool adMark = false;

    static CampaignNeighbours Find(int index, int albumCount,
                                   const std::function<bool(int)>& isUnlocked);
};

class PopupCampaignComplete : public UIPanel {
public:
    // Runs on the first way-on tap of a won result with the leaderboard points; goOn performs
    // the chosen way (Home, Replay or Next).
    using WayOnHook = std::function<void(int points, std::function<void()> goOn)>;

    platform::Ref<platform::GameObject> congrat;
    platform::Ref<platform::GameObject> lostTitle;  // optional: shown instead of congrat
    platform::Ref<platform::GameObject> nextButton;
    platform::Ref<platform::GameObject> nextButtonAds;
    std::vector<platform::Ref<platform::Image>> stars;
    platform::SpritePtr starOn;
    platform::SpritePtr starOff;
    platform::Ref<platform::Text> scoreText;
    platform::Ref<platform::Text> bestScoreText;
    platform::Ref<platform::GameObject> newRecordMark;  // optional: shown after a record count
    CampaignAlbumCard* prevAlbum = nullptr;             // components of this panel's own objects
    CampaignAlbumCard* nextAlbum = nullptr;
    platform::SoundEventId winSound;
    platform::SoundEventId countingScoreSound;
    platform::SoundEventId newRecordSound;

    static constexpr const char* kWinEvent = "WinCampaign";
    static constexpr const char* kLoseEvent = "LoseCampaign";
    static constexpr float kCountTime = 1.5f;  // real time

    static inline platform::Ref<PopupCampaignComplete> Instance;
    static void Show(bool isComplete, int score);
    static void SetWayOnHook(WayOnHook hook);

    UiPanelType GetId() const override { return UiPanelType::PopupCampaignComplete; }
    using UIPanel::OnAppear;
    void OnAppear(bool isComplete, int score);
    void OnDisappear() override;
    void Close() override;

    void Init(bool isComplete, int score);
    void CountScore(int score, const AlbumConfig& album);
    void OnAlbumPreview(CampaignAlbumCard* previewingAlbum);

    void Home();
    void Replay();
    void NextAlbum();

    bool IsWon() const { return _isComplete; }
    int RunScore() const { return _score; }
    int StarCount() const { return _stars; }
    bool IsNewRecord() const { return _newRecord; }
    // Leaderboard points of this result (0 for a lost run).
    int LeaderboardPoints() const;

private:
    // The way-on hook on the first tap of a won result, then `way`.
    void GoOn(std::function<void()> way);

    const AlbumConfig* _album = nullptr;
    bool _isComplete = false;
    int _score = 0;
    int _stars = 0;
    bool _newRecord = false;
    bool _wayOnAsked = false;
    bool _leaving = false;
    platform::EventInstance _countingSound;
};

}  // namespace lt
