#pragma once
// The animator triggers of a performer, as the engine's hashes of their names. Header-only so
// that the content records do not pull in the renderer; users of the animator link it anyway.
#include "platform/render/animator.hpp"

namespace lt {

struct AnimatorParam {
    inline static const int Active = platform::Animator::StringToHash("Active");
    inline static const int Deactive = platform::Animator::StringToHash("Deactive");
};

}  // namespace lt
