/*
 * Shows the result of a campaign run and leads on from it. Show creates the panel and passes the
 * outcome through OnAppear to Init, which takes the album from the game controller, so the
 * controller must still hold it. Init records the score and starts its count before it fills the
 * stars and the neighbour cards. Home, Replay and NextAlbum hand their action to GoOn, which on a
 * won run passes it through the way-on hook first. Callbacks that may run later hold a Ref to the
 * popup and test it before use.
 */
#include "campaign/popup_campaign_complete.hpp"

#include "campaign/campaign_album_card.hpp"
#include "campaign/campaign_game_controller.hpp"
#include "campaign/campaign_script.hpp"
#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "content/content_database.hpp"
#include "foundation/utils.hpp"
#include "music/audio_assistant.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/database.hpp"
#include "player/game_manager.hpp"
#include "services/analytic_event.hpp"
#include "services/analytic_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

namespace {

// Built on first use and empty until SetWayOnHook fills it; GoOn then skips the hook.
PopupCampaignComplete::WayOnHook& Hook() {
    static PopupCampaignComplete::WayOnHook hook;
    return hook;
}

const AlbumConfigGroup* Albums() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->Database() ? &config->Database()->Albums() : nullptr;
}

void SetShown(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// With five albums, index 2 and only album 4 locked, next is 4, previous stays -1 and adMark is
// true. With none locked the result is 1 and 3 without the mark. At either end of the list the
// missing neighbour is -1.
CampaignNeighbours CampaignNeighbours::Find(int index, int albumCount,
                                            const std::function<bool(int)>& isUnlocked) {
    CampaignNeighbours n;
    for (int i = index - 1; i >= 0; --i)
        if (!isUnlocked(i)) {
            n.previous = i;
            break;
        }
    for (int i = index + 1; i < albumCount; ++i)
        if (!isUnlocked(i)) {
            n.next = i;
            break;
        }
    if (n.previous < 0 && n.next < 0) {
        n.previous = index > 0 ? index - 1 : -1;
        n.next = index + 1 < albumCount ? index + 1 : -1;
        n.adMark = false;
    } else {
        n.adMark = true;
    }
    return n;
}

void PopupCampaignComplete::SetWayOnHook(WayOnHook hook) {
    Hook() = std::move(hook);
}

void PopupCampaignComplete::Show(bool isComplete, int score) {
    GUIManager* gui = GUIManager::Instance();
    auto* popup =
        gui ? gui->NewPanelAs<PopupCampaignComplete>(UiPanelType::PopupCampaignComplete) : nullptr;
    // Set before OnAppear, so code reached from there already finds the popup through Instance. It
    // becomes empty if no panel could be made.
    Instance = popup;
    if (popup) popup->OnAppear(isComplete, score);
}

void PopupCampaignComplete::OnAppear(bool isComplete, int score) {
    // A second call would count the score and log the result again.
    if (isInited) return;
    UIPanel::OnAppear();
    isInited = true;
    Init(isComplete, score);
}

void PopupCampaignComplete::OnDisappear() {
    UIPanel::OnDisappear();
    // Matches SetTarget(this) in CountScore, so a count still running ends with the panel.
    platform::TweenManager::KillByTarget(this);
    // The count stops its sound when it completes; a popup closed before that has to stop it here.
    _countingSound.Stop(true);
    for (CampaignAlbumCard* card : {prevAlbum, nextAlbum})
        if (card && card->IsPreviewing()) card->StopPreviewing();
    // Another popup may have taken Instance since, and its entry must stay.
    if (Instance.get() == this) Instance.reset();
}

void PopupCampaignComplete::Close() {
    if (IsClosing()) return;
    // A lost run arrives here paused.
    platform::Time::SetTimeScale(1);
    UIPanel::Close();
}

void PopupCampaignComplete::Init(bool isComplete, int score) {
    CampaignGameController* controller =
        CampaignGameController::HasInstance() ? CampaignGameController::Instance() : nullptr;
    _album = controller ? controller->Album() : nullptr;
    _isComplete = isComplete;
    _score = score;
    _wayOnAsked = false;
    _leaving = false;
    _newRecord = false;
    if (!_album) {
        platform::Log::Error("PopupCampaignComplete: no campaign album to show a result for");
        return;
    }
    // Runs before the trace below, which reads the best score and the record flag that this call
    // updates.
    CountScore(score, *_album);
    SetShown(congrat.get(), isComplete);
    SetShown(lostTitle.get(), !isComplete);
    const CampaignConfig& config = _album->campaignConfig;
    // Each threshold reached adds a star: with thresholds of 100, 200 and 300, a score of 250
    // gives two. The count does not depend on how many star images the panel has.
    const int thresholds[3] = {config.min1StarScore, config.min2StarScore, config.min3StarScore};
    _stars = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const bool on = score >= thresholds[k];
        _stars += on ? 1 : 0;
        if (k < stars.size() && stars[k]) stars[k]->sprite = on ? starOn : starOff;
    }
    GameManager* gm = Gm();
    if (isComplete) {
        if (gm) {
            gm->data.user.ExecuteTut(TutId::CampaignTut1);
            gm->data.user.ExecuteTut(TutId::CampaignTut2);
        }
        if (auto* audio = AudioAssistant::Instance()) audio->PlaySfx(winSound);
    }

    const AlbumConfigGroup* albums = Albums();
    int index = -1;
    const int count = albums ? static_cast<int>(albums->albumConfigs.size()) : 0;
    // The album is found by address, so _album must point into this same list; a copy would leave
    // index at -1 and both cards hidden.
    for (int i = 0; i < count; ++i)
        if (&albums->albumConfigs[static_cast<std::size_t>(i)] == _album) index = i;
    CampaignNeighbours around;
    if (index >= 0)
        around = CampaignNeighbours::Find(index, count, [albums, gm](int i) {
            // Without a GameManager each album counts as unlocked, which leads to the plain
            // neighbours.
            return !gm ||
                   gm->data.user.IsAlbumUnlocked(albums->albumConfigs[static_cast<std::size_t>(i)]);
        });
    platform::Ref<PopupCampaignComplete> self(this);
    // An album of -1 hides the card's object and leaves the card without a new album.
    auto fill = [&](CampaignAlbumCard* card, int album) {
        if (!card) return;
        SetShown(card->CardObject(), album >= 0);
        if (album < 0) return;
        card->InitCard(albums->albumConfigs[static_cast<std::size_t>(album)],
                       [self](CampaignAlbumCard* previewing) {
                           if (self) self->OnAlbumPreview(previewing);
                       });
    };
    fill(prevAlbum, around.previous);
    fill(nextAlbum, around.next);
    SetShown(nextButton.get(), around.next >= 0);
    SetShown(nextButtonAds.get(), around.adMark);

    platform::Trace::Emit("campaign_result",
                          {{"album", _album->albumId},
                           {"won", isComplete},
                           {"score", score},
                           {"stars", _stars},
                           {"best", gm ? gm->data.user.GetBestScore(_album->albumId) : 0},
                           {"record", _newRecord},
                           {"previous", around.previous},
                           {"next", around.next},
                           {"adMark", around.adMark}});
    AnalyticManager::LogEvent(isComplete ? AnalyticEvent::WinCampaign : AnalyticEvent::LoseCampaign,
                              AnalyticParam::id, _album->albumId);
}

void PopupCampaignComplete::CountScore(int score, const AlbumConfig& album) {
    GameManager* gm = Gm();
    int best = gm ? gm->data.user.GetBestScore(album.albumId) : 0;
    if (scoreText) scoreText->text = "0";
    if (bestScoreText) bestScoreText->text = Utils::ToFormatString(best);
    SetShown(newRecordMark.get(), false);
    // Strictly greater, so equalling the best score is no record.
    _newRecord = best < score;
    if (_newRecord && gm) {
        gm->data.user.albumBestScoreMap[album.albumId] = score;
        // Kept at once: a record must survive the application being closed on the result.
        Database::SaveData(gm->data);
        // The completion callback captures this new value, while bestScoreText goes on showing the
        // old best until the count ends.
        best = score;
    }
    // Nothing to count up: the text already reads "0", and no sound or tween is started.
    if (score == 0) return;
    if (auto* audio = AudioAssistant::Instance())
        _countingSound = audio->PlaySfx(countingScoreSound);
    platform::Ref<platform::Text> text = scoreText;
    platform::Ref<platform::Text> bestText = bestScoreText;
    platform::Ref<PopupCampaignComplete> self(this);
    // SetUpdate(true) runs the count on real time, as a lost run arrives with the game paused and
    // would otherwise stay at 0. The link to LifeToken ties the tween to the popup's life.
    platform::TweenManager::VirtualInt(0, score, kCountTime,
                                       [text](int v) {
                                           if (text) text->text = Utils::ToFormatString(v);
                                       })
        .SetUpdate(true)
        .SetTarget(this)
        .SetLink(LifeToken())
        .OnComplete([self, bestText, best] {
            if (!self) return;
            self->_countingSound.Stop(true);
            if (bestText) bestText->text = Utils::ToFormatString(best);
            if (self->_newRecord) {
                SetShown(self->newRecordMark.get(), true);
                if (auto* audio = AudioAssistant::Instance()) audio->PlaySfx(self->newRecordSound);
                platform::Trace::Emit("new_record", {{"score", best}});
            }
        });
}

// Keeps at most one of the two cards previewing; a null argument stops both.
void PopupCampaignComplete::OnAlbumPreview(CampaignAlbumCard* previewingAlbum) {
    for (CampaignAlbumCard* card : {prevAlbum, nextAlbum})
        if (card && card != previewingAlbum) card->StopPreviewing();
}

int PopupCampaignComplete::LeaderboardPoints() const {
    if (!_isComplete || !_album) return 0;
    const AlbumConfigGroup* albums = Albums();
    // Without the album list the perfect score is 0, so only the stars earn points.
    const int perfect = albums ? CampaignScript::PerfectScore(_album->campaignConfig, *albums) : 0;
    return CampaignLeaderboardPoints(_stars, _score, perfect);
}

// On a won run the first tap goes to the hook, and _leaving blocks further taps until the hook
// calls goOn, so a hook has to call it for the popup to react again. _wayOnAsked stays set, so a
// later tap, such as one after a Next that led nowhere, runs its action directly. Lost runs never
// reach the hook.
void PopupCampaignComplete::GoOn(std::function<void()> way) {
    if (_leaving || IsClosing()) return;
    if (_isComplete && !_wayOnAsked && Hook()) {
        _wayOnAsked = true;
        _leaving = true;
        platform::Ref<PopupCampaignComplete> self(this);
        Hook()(LeaderboardPoints(), [self, way = std::move(way)] {
            if (self) self->_leaving = false;
            // Runs even if the popup is gone by now, so each action checks for itself what it
            // still needs.
            way();
        });
        return;
    }
    way();
}

void PopupCampaignComplete::Home() {
    platform::Ref<PopupCampaignComplete> self(this);
    GoOn([self] {
        if (GameManager* gm = GameManager::Instance()) gm->LoadHome();
        if (self) self->Close();
    });
}

void PopupCampaignComplete::Replay() {
    platform::Ref<PopupCampaignComplete> self(this);
    // Copied out of the popup, so the replay can start even when the popup no longer exists by the
    // time the hook calls back.
    const AlbumConfig* album = _album;
    GoOn([self, album] {
        if (GameManager* gm = GameManager::Instance(); gm && album) gm->PlayAlbumCampaign(*album);
        if (self) self->Close();
    });
}

void PopupCampaignComplete::NextAlbum() {
    platform::Ref<PopupCampaignComplete> self(this);
    GoOn([self] {
        // Unlike Home and Replay, this needs the popup's own card, so without the popup nothing
        // happens.
        if (!self || !self->nextAlbum) return;
        // Without an ad to unlock a locked album the popup stays for another choice.
        if (self->nextAlbum->PlayCampaign()) self->Close();
    });
}

}  // namespace lt
