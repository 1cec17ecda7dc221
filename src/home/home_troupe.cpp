/*
 * Dresses the home performers in their tracks, then loops without end, playing a random sound's
 * animation on a random member after each random pause.
 */
#include "home/home_troupe.hpp"

#include "content/track_config.hpp"
#include "music/character_anim.hpp"
#include "platform/random.hpp"

namespace lt {

void HomeTroupe::Start() {
    for (const Member& m : members)
        if (m.anim && m.track) m.anim->SetTrack(*m.track);
    // Jam draws an index from `members`, so it must not run on an empty list.
    if (!members.empty()) StartCoroutine(Jam());
}

platform::Coroutine HomeTroupe::Jam() {
    while (true) {
        co_await platform::WaitForSeconds(platform::Random::Range(kMinRiffGap, kMaxRiffGap));
        const Member& m = members[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(members.size())))];
        // A member that cannot play uses up its turn: the loop goes back to the wait.
        if (!m.anim || !m.track || m.track->trackSounds.empty()) continue;
        const auto& sounds = m.track->trackSounds;
        m.anim->PlayTrackAnim(sounds[static_cast<std::size_t>(platform::Random::Range(
                                         0, static_cast<int>(sounds.size())))]
                                  .anim);
    }
}

}  // namespace lt
