#pragma once
// The home of the game: a scrolling row of album cards with the settings and no-ads buttons.
// While it is shown the album previews play one after another (5 s each, game time) until the
// player taps a preview, an interstitial is offered every 20 s, and the direct-network banner
// and the medium-rectangle ad are up.
//
// A player who has not yet opened an album sees the first four albums, and neither the
// settings nor the no-ads button.
#include <functional>
#include <vector>

#include "platform/coroutine.hpp"
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
class Transform;
}  // namespace lt::platform

namespace lt {

class AdmobImmersiveAdLoader;
class AlbumSelectUI;

class MainScreen : public UIPanel {
public:
    // Builds one album card under the given parent.
    std::function<AlbumSelectUI*(platform::Transform* parent)> albumCardTemplate;
    // The content of the scrolling list: parent of the cards.
    platform::Ref<platform::Transform> listAlbumContainer;
    platform::Ref<platform::GameObject> btnNoAds;
    platform::Ref<platform::GameObject> btnSetting;

    static inline platform::Ref<MainScreen> Instance;
    // Identifier of the idle interstitial timer.
    static constexpr const char* IdleInter = "IdleInter";
    static constexpr float kPreviewSeconds = 5;
    static constexpr float kIdleInterSeconds = 20;

    static void Show();

    UiPanelType GetId() const override { return UiPanelType::MainScreen; }
    void OnAppear() override;
    void OnDisappear() override;

    // Bound to the settings button: the settings popup without the home button.
    void ShowSetting();
    // Bound to the no-ads button.
    void ShowNoAds();
    void UpdateNoAdsButton();
    // Every card other than `previewingAlbum` stops previewing.
    void OnAlbumPreview(AlbumSelectUI* previewingAlbum);
    // Stops the preview cycle and every card's preview (at the start of every scene load).
    void StopAllPreviews();
    void ShowIdleInter();

    const std::vector<platform::Ref<AlbumSelectUI>>& AlbumSelectUIs() const {
        return _albumSelectUIs;
    }
    int CurrentPreviewAlbumIndex() const { return _currentPreviewAlbumIndex; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    platform::Coroutine PreviewCycle(int index);
    void PreviewCard(int index);

    std::vector<platform::Ref<AlbumSelectUI>> _albumSelectUIs;
    std::vector<platform::Ref<AdmobImmersiveAdLoader>> _immersiveAds;
    int _currentPreviewAlbumIndex = 0;
};

}  // namespace lt
