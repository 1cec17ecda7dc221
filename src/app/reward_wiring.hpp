#pragma once
// Start-up of the reward features: their panel templates, the key counter over every screen,
// the offline gift greeting a returning player on home, and the automation's "keys" and
// "leaderboard" dump sections and "kill" command. Call RegisterRewards() after the home
// templates are registered (it wraps the main screen's show operation).
namespace lt {
class GUIManager;
}

namespace lt::app {

void RegisterRewards();
// The key counter on the notification layer; part of the panel manager's overlays.
void BuildRewardOverlays(GUIManager& gui);

}  // namespace lt::app
