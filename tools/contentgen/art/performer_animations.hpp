#pragma once
// The performer's animations: the resting idle and its fidgets, the enter and leave motions, the
// looping idle of a dressed performer per track kind, and the one-shot animation of a sound,
// derived from the sound's own notes.
#include <map>
#include <string>
#include <vector>

#include "animation.hpp"
#include "art.hpp"

namespace contentgen::art {

inline constexpr const char* kIdleAnimation = "idle";
inline constexpr const char* kActiveAnimation = "Active";
inline constexpr const char* kDeactiveAnimation = "Deactive";
// The fidgets played once, at random, between resting poses.
std::vector<std::string> FidgetAnimationNames();

// idle, the fidgets, Active, Deactive and the dressed idles of every kind.
std::map<std::string, Animation> BaseAnimations();

// Name of the looping idle of a dressed performer of this kind ("idle_beat", ...).
std::string KindIdleName(TrackKind kind);

// The bone rotations (degrees added to the setup pose) a dressed performer of this kind holds:
// drumsticks ready, hands on the guitar, microphone at the mouth...
std::map<std::string, double> KindPose(TrackKind kind);

// Throws std::invalid_argument for a length or bpm that is not positive and finite, or a note
// with a non-finite time.
Animation SoundAnimation(TrackKind kind, const std::vector<NoteEvent>& notes, double length,
                         double bpm);

}  // namespace contentgen::art
