#pragma once
// The grade notice that floats up over a performer: the grade's picture and, for a Perfect in a
// streak, "X2", "X3"... Spawned from the object pool, it rises and fades on real time (so a Miss
// notice plays while the game is paused) and goes back to the pool by itself.
#include "content/content_enums.hpp"
#include "foundation/serialized_dictionary.hpp"
#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"
#include "platform/render/sprite.hpp"

namespace lt::platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace lt::platform

namespace lt {

class ScoreNotif : public ZOBehaviour {
public:
    platform::Ref<platform::Image> scoreImage;
    platform::Ref<platform::Text> streak;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    SerializedDictionary<ScoreType, platform::SpritePtr> scoreSpriteMap;

    static constexpr const char* kPoolName = "ScoreNotif";
    static constexpr float kRise = 75;        // local height reached
    static constexpr float kRiseTime = 1.0f;  // seconds, real time
    static constexpr float kFadeTime = 0.5f;

    void Init(ScoreType scoreType, int streakCount);
    ScoreType Grade() const { return _scoreType; }

    void OnDespawned() override;

private:
    ScoreType _scoreType = ScoreType::Miss;
};

}  // namespace lt
