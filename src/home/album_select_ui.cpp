/*
 * Fills one album card from its content record and the saved player data, then answers its
 * buttons. Init comes first: it stores the album and sets the preview flag, the stars and the lock
 * state that the other methods read. PreviewAlbum and StopPreview keep the flag, the visuals and
 * one sound handle in step. A locked album is opened either by ShowUnlockAd, whose reward starts
 * the play it was given, or by UnlockWithCoins, which only unlocks; both write the same map in the
 * saved user data.
 */
#include "home/album_select_ui.hpp"

#include "ads/ad_manager.hpp"
#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "foundation/game_helper.hpp"
#include "foundation/utils.hpp"
#include "music/audio_assistant.hpp"
#include "platform/game_object.hpp"
#include "platform/render/assets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/database.hpp"
#include "player/game_manager.hpp"
#include "ui/popup_notification.hpp"

namespace lt {

namespace {

constexpr const char* kUnlockAlbumPlacement = "UnlockAlbum";

void SetActive(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void AlbumSelectUI::Init(const AlbumConfig& albumConfig,
                         std::function<void(AlbumSelectUI*)> onPreview) {
    _albumConfig = &albumConfig;
    _onPreview = std::move(onPreview);
    if (albumTitle) albumTitle->text = albumConfig.albumName + " - " + albumConfig.artistName;
    SetArt(artistIcon.get(), albumConfig.artistIcon);
    SetArt(albumIcon.get(), albumConfig.albumIcon);

    _isPreviewing = false;
    UpdatePreviewVisual();

    const int best = Gm()->data.user.GetBestScore(albumConfig.albumId);
    const CampaignConfig& campaign = albumConfig.campaignConfig;
    // Each star is judged on its own: with thresholds 100, 200 and 300, a best score of 250 lights
    // the first two and leaves the third off.
    const int thresholds[3] = {campaign.min1StarScore, campaign.min2StarScore,
                               campaign.min3StarScore};
    for (std::size_t k = 0; k < stars.size() && k < 3; ++k)
        if (stars[k]) stars[k]->sprite = best >= thresholds[k] ? starOn : starOff;

    // PlayAlbum, PlayCampaign and UnlockWithCoins test this copy, not the saved map, so
    // UnlockWithCoins has to change both.
    _isLocked = !Gm()->data.user.IsAlbumUnlocked(albumConfig);
    if (unlockPrice)
        unlockPrice->text =
            Utils::ToFormatString(Cfg()->gameCfg().extraFeatureConfig.albumUnlockPrice);
    SetActive(locked, _isLocked);
    SetActive(unlocked, !_isLocked);
}

void AlbumSelectUI::SetArt(platform::Image* image, const std::string& picture) {
    if (!image) return;
    // An empty name clears the sprite, so a refilled card does not keep the picture of its former
    // album.
    image->sprite = picture.empty() ? nullptr : platform::Assets::LoadSprite(picture);
}

void AlbumSelectUI::UpdatePreviewVisual() {
    std::vector<platform::GameObject*> objects;
    for (const auto& object : previewing) objects.push_back(object.get());
    GameHelper::SetActive(objects, _isPreviewing);
    SetActive(notPreviewing, !_isPreviewing);
}

// The main screen's cycle passes false, because the callback it gave the card stops that very
// cycle; a tap passes true.
void AlbumSelectUI::PreviewAlbum(bool firePreviewEvent) {
    _isPreviewing = true;
    UpdatePreviewVisual();
    // A sound still playing from this card's last preview would otherwise run on, unreachable.
    _previewEvt.Stop(true);
    if (_albumConfig)
        if (auto* audio = AudioAssistant::Instance())
            _previewEvt = audio->PlaySfx(_albumConfig->preview);
    if (firePreviewEvent && _onPreview) _onPreview(this);
}

void AlbumSelectUI::TogglePreview() {
    if (!_isPreviewing)
        PreviewAlbum(true);
    else
        StopPreview();
}

// Also called on cards that are not previewing, since the main screen stops every card but the
// current one.
void AlbumSelectUI::StopPreview() {
    _isPreviewing = false;
    UpdatePreviewVisual();
    _previewEvt.Stop(true);
}

void AlbumSelectUI::PlayAlbum() {
    if (!_albumConfig) return;
    // With rewarded ads off, a locked album plays at once and no unlock is recorded.
    if (!_isLocked || !GameManager::EnableRewardAds()) {
        Gm()->PlayAlbum(*_albumConfig);
        return;
    }
    ShowUnlockAd([](const AlbumConfig& album) { GameManager::Instance()->PlayAlbum(album); });
}

bool AlbumSelectUI::PlayCampaign() {
    if (!_albumConfig) return false;
    if (!_isLocked) {
        Gm()->PlayAlbumCampaign(*_albumConfig);
        return true;
    }
    return ShowUnlockAd(
        [](const AlbumConfig& album) { GameManager::Instance()->PlayAlbumCampaign(album); });
}

bool AlbumSelectUI::ShowUnlockAd(std::function<void(const AlbumConfig&)> play) {
    if (!AdManager::Exists()) return false;
    // The reward may arrive after this card is gone (the ad covers the screen): it holds on to
    // the album, which lives for the run, not to the card.
    const AlbumConfig* album = _albumConfig;
    auto reward = [album, play = std::move(play)] {
        auto* gm = GameManager::Instance();
        if (!gm) return;
        // Recorded before `play` runs, so the album already counts as unlocked when it starts.
        gm->data.user.albumUnlockedMap[album->albumId] = true;
        play(*album);
    };
    return AdManager::Instance()->ShowRewardedAds(kUnlockAlbumPlacement, reward, {}, {});
}

bool AlbumSelectUI::UnlockWithCoins() {
    if (!_albumConfig || !_isLocked) return false;
    auto* gm = Gm();
    const int price = Cfg()->gameCfg().extraFeatureConfig.albumUnlockPrice;
    // A price of zero or less turns the coin unlock off; it does not make the album free.
    if (!gm || price <= 0) return false;
    if (!gm->SpendMoney(price, "UnlockAlbum")) {
        PopupNotification::Show("Not enough coins!", 1.5f);
        return false;
    }
    gm->data.user.albumUnlockedMap[_albumConfig->albumId] = true;
    // Bought with coins: kept at once, like every payment.
    Database::SaveData();
    // Clearing the flag makes a second tap return at the first test, before any coins are spent.
    _isLocked = false;
    SetActive(locked, false);
    SetActive(unlocked, true);
    return true;
}

void AlbumSelectUI::OnDestroy() {
    // A card replaced while its preview plays must not leave the sound running.
    _previewEvt.Stop(true);
}

}  // namespace lt
