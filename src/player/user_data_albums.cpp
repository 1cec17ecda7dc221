// The rules of the saved user data that need the content records, the ad predicates or the
// installed game flow.
#include "content/album_config.hpp"
#include "player/game_data.hpp"
#include "player/game_flow.hpp"
#include "player/game_manager.hpp"

namespace lt {

bool UserData::IsAlbumUnlocked(const AlbumConfig& album) const {
    if (!album.unlockWithAds) return true;
    // With rewarded ads off, every album counts as unlocked.
    if (!GameManager::EnableRewardAds()) return true;
    const bool* v = albumUnlockedMap.Find(album.albumId);
    return v && *v;
}

// Here rather than with the saved text, so that reading and writing it needs no services.
void UserData::ExecuteTut(TutId id) {
    if (IsTutExecuted(id)) return;
    tutExecutedMap[TutIdName(id)] = true;
    if (auto& passed = GameFlow::Installed().tutorialPassed) passed(id);
}

}  // namespace lt
