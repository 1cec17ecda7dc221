#pragma once
// Templates of the two ad prompts (PopupInterAdsNotif, PopupNoAds); register them with the UI
// templates, before the panel manager first opens one.

namespace lt::app {

void RegisterAdsTemplates();

}  // namespace lt::app
