#pragma once
// The campaign scene of an album: the album's stage (camera, beat clock, seven performers, the
// background cycler) and the campaign controller wired to it; no free-play controller, track
// row or hints. The campaign play screen is a panel, shown by the scene's loaded-action after
// the controller's Init.
#include "platform/scene_manager.hpp"

namespace lt {
struct AlbumConfig;
}

namespace lt::app {

void BuildCampaignScene(platform::Scene& scene, const AlbumConfig* album);
// Once the scene has loaded: the controller's Init, then the campaign play screen.
void StartCampaignScene(const AlbumConfig& album);

}  // namespace lt::app
