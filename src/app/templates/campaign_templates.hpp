#pragma once
// Templates of the campaign interface. RegisterCampaignTemplates() registers the
// "CampaignPlayScreen", "PopupCampaignRevive" and "PopupCampaignComplete" templates and wires the
// campaign to the settings popup, the album cards and the scene flow; call it with the other
// templates, before the panel manager is first used.
//
// Object names for automation: the panel "CampaignPlayScreen" with "ScoreText", "SettingButton",
// "FreePlayButton", one "CampaignTrackButton" per track in "TrackRow" (its "Indicator" with the
// label "IndicatorLabel": "Start", "Wait" or "Tap"), the notices "ScoreNotif" and the "Block";
// "PopupCampaignRevive" with "ContinueButton" (and "CountdownText"); "PopupCampaignComplete"
// with "Star" (three), "ScoreText", "BestScoreText", "HomeButton", "ReplayButton",
// "NextButton" and the cards "PreviousAlbum" / "NextAlbum".
namespace lt::platform {
class Transform;
}

namespace lt {
class CampaignPlayScreen;
class CampaignTrackButton;
class PopupCampaignComplete;
class PopupCampaignRevive;
}  // namespace lt

namespace lt::app {

void RegisterCampaignTemplates();

CampaignPlayScreen* BuildCampaignPlayScreen(platform::Transform* parent);
CampaignTrackButton* BuildCampaignTrackButton(platform::Transform* parent);
PopupCampaignRevive* BuildPopupCampaignRevive(platform::Transform* parent);
PopupCampaignComplete* BuildPopupCampaignComplete(platform::Transform* parent);

}  // namespace lt::app
