#pragma once
// The band that waits on the home scene's floor: a few performers dressed in album tracks, each
// looping its track's idle motion, one of them now and then playing a riff of its track (a
// sound's one-shot animation), so that the home screen is never a still picture.
#include <vector>

#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"

namespace lt {

class CharacterAnim;
struct TrackConfig;

class HomeTroupe : public ZOBehaviour {
public:
    struct Member {
        platform::Ref<CharacterAnim> anim;
        const TrackConfig* track = nullptr;
    };
    std::vector<Member> members;

    // Seconds between two riffs (a random span in this range).
    static constexpr float kMinRiffGap = 1.2f;
    static constexpr float kMaxRiffGap = 2.6f;

protected:
    void Start() override;

private:
    platform::Coroutine Jam();
};

}  // namespace lt
