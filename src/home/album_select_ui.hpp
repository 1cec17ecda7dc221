#pragma once
// One album card of the main screen (also the previous/next cards of the campaign result):
// cover, artist picture, title, the campaign stars earned so far, a preview that plays the
// album's short preview sound, and the buttons that start the album in free play or in
// campaign mode. A locked album is unlocked by watching a rewarded ad first.
#include <functional>
#include <vector>

#include "foundation/zo_behaviour.hpp"
#include "platform/audio/event_instance.hpp"
#include "platform/object.hpp"
#include "platform/render/sprite.hpp"

namespace lt::platform {
class GameObject;
class Image;
class Text;
}  // namespace lt::platform

namespace lt {

struct AlbumConfig;

class AlbumSelectUI : public ZOBehaviour {
public:
    platform::Ref<platform::Image> artistIcon;
    platform::Ref<platform::Image> albumIcon;
    platform::Ref<platform::Text> albumTitle;
    // Active while the card previews / while it does not.
    std::vector<platform::Ref<platform::GameObject>> previewing;
    platform::Ref<platform::GameObject> notPreviewing;
    // Active while the album is locked / unlocked.
    platform::Ref<platform::GameObject> locked;
    platform::Ref<platform::GameObject> unlocked;
    // The coin price of unlocking without the ad (shown on the lock's coin button).
    platform::Ref<platform::Text> unlockPrice;
    // The three campaign stars, first to third, and their two pictures.
    std::vector<platform::Ref<platform::Image>> stars;
    platform::SpritePtr starOn;
    platform::SpritePtr starOff;

    // Fills the card for `albumConfig` (which must outlive the card: content records live for
    // the run). `onPreview` runs when the player starts this card's preview.
    void Init(const AlbumConfig& albumConfig, std::function<void(AlbumSelectUI*)> onPreview);

    const AlbumConfig* GetAlbumConfig() const { return _albumConfig; }
    bool IsPreviewing() const { return _isPreviewing; }
    bool IsLocked() const { return _isLocked; }
    // The preview sound last started (invalid once stopped or finished).
    const platform::EventInstance& PreviewSound() const { return _previewEvt; }

    // Bound to the card's play button: free play, through the unlock ad while locked.
    void PlayAlbum();
    // Bound to the lock's coin button: unlocks the album for the tuning's price, as an
    // alternative to the ad. False (with a toast) when the coins do not reach.
    bool UnlockWithCoins();
    // Bound to the campaign button. True when the campaign was started (or its unlock ad shown).
    bool PlayCampaign();
    // Bound to the preview button.
    void TogglePreview();
    void PreviewAlbum(bool firePreviewEvent);
    void StopPreview();
    void UpdatePreviewVisual();

protected:
    void OnDestroy() override;

private:
    // The rewarded "UnlockAlbum" ad; its reward records the unlock and then runs `play`.
    bool ShowUnlockAd(std::function<void(const AlbumConfig&)> play);
    void SetArt(platform::Image* image, const std::string& picture);

    const AlbumConfig* _albumConfig = nullptr;
    std::function<void(AlbumSelectUI*)> _onPreview;
    bool _isPreviewing = false;
    bool _isLocked = false;
    platform::EventInstance _previewEvt;
};

}  // namespace lt
