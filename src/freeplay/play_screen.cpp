/*
 * Builds the free-play interface from the album held by GameplayController and keeps the pointer
 * through which other code finds the open screen. Show creates the panel, and each appearance runs
 * Init, which replaces the track buttons and then matches them to the tracks already on stage.
 * Without a controller or album the row stays empty, but the rest of the screen is still set up.
 */
#include "freeplay/play_screen.hpp"

#include "ads/ad_manager.hpp"
#include "content/album_config.hpp"
#include "foundation/utils.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "freeplay/pause_button.hpp"
#include "freeplay/track_button.hpp"
#include "music/playable_character.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/canvas.hpp"
#include "player/game_manager.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/text_size_group.hpp"

namespace lt {

void PlayScreen::Show() {
    GUIManager* gui = GUIManager::Instance();
    PlayScreen* screen = gui ? gui->NewPanelAs<PlayScreen>(UiPanelType::PlayScreen) : nullptr;
    // Set before OnAppear, so Instance() already finds the screen while Init runs. If no panel
    // could be made it becomes null.
    _instance = screen;
    if (screen) screen->OnAppear();
}

void PlayScreen::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PlayScreen::Init() {
    // The list is emptied before the old buttons are destroyed, so it holds none of them during
    // the rebuild.
    _trackButtons.clear();
    GameplayController* controller =
        GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
    if (pauseButton) pauseButton->Init(controller ? controller->Metronome() : nullptr);
    Utils::DestroyChildren(trackButtonContainer.get());
    if (controller && controller->Album() && trackButtonTemplate)
        for (const TrackConfig& track : controller->Album()->tracks)
            if (TrackButton* button = trackButtonTemplate(trackButtonContainer.get())) {
                // The button keeps a pointer to this TrackConfig, so the loop must go over the
                // album's own tracks by reference, and the album must outlive the buttons. Init
                // also marks the button as free, which is why taken tracks are marked only
                // afterwards.
                button->Init(track);
                _trackButtons.emplace_back(button);
            }
    // The names along the row share one size.
    if (trackButtonContainer) {
        platform::GameObject* row = trackButtonContainer->gameObject();
        TextSizeGroup* names = row->GetComponent<TextSizeGroup>();
        if (!names) names = row->AddComponent<TextSizeGroup>();
        // A group found on the row may still hold names from the previous set of buttons.
        names->Clear();
        for (const auto& button : _trackButtons)
            if (button) names->Add(button->trackName.get());
    }
    // Shown again over a stage that still plays: those tracks are taken.
    if (controller)
        for (const auto& character : controller->Characters())
            if (character && character->Track())
                for (const auto& button : _trackButtons)
                    if (button && button->Track() == character->Track())
                        button->MarkOnCharacter(character.get());
    if (campaignButton) {
        RemoteConfigManager* remote = RemoteConfigManager::Instance();
        // Without a remote config the button stays hidden.
        campaignButton->gameObject()->SetActive(remote && remote->enableCampaign);
    }
    if (AdManager* ads = AdManager::Instance()) ads->ShowBanner(AdsNetwork::Max);
}

void PlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    // From here on Instance() returns null, so delayed ad callbacks and hints that look for the
    // screen do nothing.
    _instance.reset();
}

void PlayScreen::Update() {
    // The system back key (Escape on the desktop) opens the settings.
    if (platform::Input::GetKey(platform::KeyCode::Escape)) ShowSetting();
}

void PlayScreen::ShowSetting() {
    // The settings popup is home's; app registers how it opens from a mode's screen.
    GUIManager::ShowPanel(UiPanelType::PopupSetting);
}

void PlayScreen::PlayCampaign() {
    GameplayController* controller =
        GameplayController::HasInstance() ? GameplayController::Instance() : nullptr;
    if (controller && controller->Album())
        if (GameManager* gm = Gm()) gm->PlayAlbumCampaign(*controller->Album());
}

}  // namespace lt
