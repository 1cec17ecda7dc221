#pragma once
// Templates of the home screen and the settings popup. RegisterHomeTemplates() registers the
// "MainScreen" and "PopupSetting" templates and MainScreen::Show as the main screen's show
// operation; call it with the other templates, before the panel manager is first used.
namespace lt::platform {
class Transform;
}

namespace lt {
class AlbumSelectUI;
class MainScreen;
class PopupSetting;
class UIPanel;
}  // namespace lt

namespace lt::app {

void RegisterHomeTemplates();

// One album card ("AlbumCard" with "PlayButton", "CampaignButton" and "PreviewButton"), also
// used by the campaign result for its previous and next albums.
AlbumSelectUI* BuildAlbumCard(platform::Transform* parent);
MainScreen* BuildMainScreen(platform::Transform* parent);
PopupSetting* BuildPopupSetting(platform::Transform* parent);

}  // namespace lt::app
