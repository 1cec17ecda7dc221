#pragma once
// The owner of a stage that keeps solo consistent across its performers. The free-play
// controller implements it; a performer's control panel finds it in the scene.
namespace lt {

class PlayableCharacter;

class SoloController {
public:
    virtual ~SoloController() = default;
    // The given performer plays solo; every other performer that holds a track is muted.
    virtual void SetSoloCharacter(PlayableCharacter* character) = 0;
    // Every soloed or muted performer plays again.
    virtual void UnmuteAllCharacter() = 0;
};

}  // namespace lt
