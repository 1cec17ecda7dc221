#pragma once
// Templates of the reward popups (daily reward, lucky wheel, online and offline gifts, chest
// room, leaderboard), the home screen's row of reward buttons and the key counter. Call
// RegisterRewardTemplates() with the other templates, before the panel manager is first used.
namespace lt::platform {
class RectTransform;
class Transform;
}  // namespace lt::platform

namespace lt {
class KeyStatus;
}

namespace lt::app {

void RegisterRewardTemplates();

// The row of reward buttons, anchored along the bottom of `parent` on both sides of the ads'
// middle column: DailyRewardButton, LuckyWheelButton, OnlineRewardButton on the left,
// ChestRoomButton and LeaderboardButton on the right.
void BuildRewardButtons(platform::RectTransform* parent);
// The key counter pill ("KeyStatus"): hidden (alpha 0) until a key is collected.
KeyStatus* BuildKeyStatus(platform::Transform* parent);

}  // namespace lt::app
