// The album rule of the saved user data; it needs the content records and the ad predicates.
#include "content/album_config.hpp"
#include "player/game_data.hpp"
#include "player/game_manager.hpp"

namespace lt {

bool UserData::IsAlbumUnlocked(const AlbumConfig& album) const {
    if (!album.unlockWithAds) return true;
    // With rewarded ads off, every album counts as unlocked.
    if (!GameManager::EnableRewardAds()) return true;
    const bool* v = albumUnlockedMap.Find(album.albumId);
    return v && *v;
}

}  // namespace lt
