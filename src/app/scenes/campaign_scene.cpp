/*
 * Builds the campaign's version of an album stage and starts play on it. BuildCampaignScene passes
 * the shared stage's beat clock, background and performers to a new controller, and
 * StartCampaignScene later initialises that controller before the play screen appears.
 */
#include "app/scenes/campaign_scene.hpp"

#include "app/scenes/gameplay_scene.hpp"
#include "campaign/campaign_game_controller.hpp"
#include "campaign/campaign_play_screen.hpp"
#include "freeplay/background_fade.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "platform/game_object.hpp"

namespace lt::app {

void BuildCampaignScene(platform::Scene&, const AlbumConfig* album) {
    AlbumStage stage = BuildAlbumStage(album);
    auto* controller = platform::GameObject::Create("CampaignGameController")
                           ->AddComponent<CampaignGameController>();
    controller->metronome = stage.metronome;
    platform::Ref<BackgroundFade> fade(stage.fade);
    // Captures a Ref and tests it on each call, so the callback does nothing when there is no
    // fade.
    controller->initBackground = [fade](Metronome* clock) {
        if (fade) fade->Init(clock);
    };
    for (PlayableCharacter* performer : stage.characters)
        controller->characters.emplace_back(performer);
}

void StartCampaignScene(const AlbumConfig& album) {
    if (CampaignGameController::HasInstance()) CampaignGameController::Instance()->Init(album);
    CampaignPlayScreen::Show();
}

}  // namespace lt::app
