#pragma once
// The free-play interface over the stage: one button per track of the album in a row, the pause
// button whose ring shows the loop's progress, the settings access (also the back key) and the
// switch to the album's campaign, shown only while the remote setting allows the campaign.
#include <functional>
#include <vector>

#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class Canvas;
class Transform;
}  // namespace lt::platform

namespace lt {

class PauseButton;
class TrackButton;

class PlayScreen : public UIPanel {
public:
    using TrackButtonTemplate = std::function<TrackButton*(platform::Transform* parent)>;

    TrackButtonTemplate trackButtonTemplate;
    platform::Ref<platform::Transform> trackButtonContainer;
    platform::Ref<lt::PauseButton> pauseButton;
    platform::Ref<platform::Canvas> campaignButton;

    // Opens the screen; the game manager calls it after the free-play controller's Init.
    static void Show();
    // The open play screen, or nullptr.
    static PlayScreen* Instance() { return _instance.get(); }

    UiPanelType GetId() const override { return UiPanelType::PlayScreen; }
    void OnAppear() override;
    void OnDisappear() override;

    // The settings popup with its home button, unless it is open already.
    void ShowSetting();
    // The campaign of the album being played.
    void PlayCampaign();

    lt::PauseButton* PauseButton() const { return pauseButton.get(); }
    platform::Canvas* CampaignButton() const { return campaignButton.get(); }
    const std::vector<platform::Ref<TrackButton>>& TrackButtons() const { return _trackButtons; }

protected:
    void Update() override;

private:
    void Init();

    std::vector<platform::Ref<TrackButton>> _trackButtons;
    static inline platform::Ref<PlayScreen> _instance;
};

}  // namespace lt
