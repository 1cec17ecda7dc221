/*
 * Switches one skeleton between free idling and following a track, using animation track 0
 * throughout. Idle and SetTrack choose the mode and the skin, and PlayTrackAnim lays a one-shot
 * over the track's loop. Whether a track is set is told by _trackConfig alone, which the one-shot
 * routine reads after its wait.
 */
#include "music/character_anim.hpp"

#include "content/track_config.hpp"
#include "foundation/utils.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"
#include "platform/skeleton/skeleton_animation.hpp"

namespace lt {

void CharacterAnim::Wear(const platform::skeleton::SkeletonDataAsset& asset) {
    if (!skeleton) return;
    // A missing skin is only reported; the asset is still put on below.
    if (asset.data && !asset.skin.empty() && !asset.data->FindSkin(asset.skin))
        platform::Log::Warning("CharacterAnim: the skeleton " + asset.data->path +
                               " has no skin \"" + asset.skin + "\"; wearing its default skin");
    skeleton->SetSkeletonDataAsset(asset);
}

void CharacterAnim::Idle() {
    StopAllCoroutines();
    _trackConfig = nullptr;
    Wear(defaultSkin);
    StartCoroutine(IdleRoutine());
}

platform::Coroutine CharacterAnim::IdleRoutine() {
    while (true) {
        if (skeleton && !staticIdleAnim.empty()) skeleton->SetAnimation(0, staticIdleAnim, true);
        co_await platform::WaitForSeconds(platform::Random::Range(2, 5));  // 2, 3 or 4 s
        // Continuing goes back to the top, which starts the resting pose again before the next
        // wait.
        if (idleAnims.empty() || !skeleton) continue;
        const std::string fidget = Utils::GetRandomElement(&idleAnims);
        skeleton->SetAnimation(0, fidget, false);
        co_await platform::WaitForSeconds(skeleton->AnimationDuration(fidget));
    }
}

void CharacterAnim::SetTrack(const TrackConfig& trackConfig) {
    StopAllCoroutines();
    // Only the address is kept, so the config must outlive its use here. It is stored before the
    // skin check so that a track without a skin still supplies its idle loop after a one-shot.
    _trackConfig = &trackConfig;
    if (trackConfig.skin.empty()) return;
    Wear(defaultSkin.WithSkin(trackConfig.skin));
    if (skeleton && !trackConfig.idleAnim.empty())
        skeleton->SetAnimation(0, trackConfig.idleAnim, true);
}

void CharacterAnim::PlayTrackAnim(const std::string& anim) {
    StopAllCoroutines();
    if (anim.empty()) return;
    StartCoroutine(TrackAnimRoutine(anim));
}

// The name is taken by value because the coroutine outlives the call, and a reference could dangle
// after the wait.
platform::Coroutine CharacterAnim::TrackAnimRoutine(std::string anim) {
    if (!skeleton) co_return;
    skeleton->SetAnimation(0, anim, false);
    // A 1.2 s animation hands over to the idle loop after 1.3 s.
    co_await platform::WaitForSeconds(skeleton->AnimationDuration(anim) + kTrackIdleDelay);
    if (skeleton && _trackConfig && !_trackConfig->idleAnim.empty())
        skeleton->SetAnimation(0, _trackConfig->idleAnim, true);
}

}  // namespace lt
