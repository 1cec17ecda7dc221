#pragma once
// Templates of the free-play interface. RegisterFreePlayTemplates() registers the "PlayScreen"
// template; call it with the other templates, before the panel manager is first used.
//
// Object names for automation: the panel "PlayScreen"; "PauseButton", "SettingButton" and
// "CampaignButton" in its top bar; one "TrackButton" per track in "TrackRow" (its draggable
// part "DragItem", the lock "Lock").
namespace lt::platform {
class Transform;
}

namespace lt {
class PlayScreen;
class TrackButton;
}  // namespace lt

namespace lt::app {

void RegisterFreePlayTemplates();

PlayScreen* BuildPlayScreen(platform::Transform* parent);
// One track button (the play screen's track-button template).
TrackButton* BuildTrackButton(platform::Transform* parent);

}  // namespace lt::app
