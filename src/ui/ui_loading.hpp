#pragma once
// The loading overlay shown during scene loads: a background, a progress bar and a counter that
// rises to 666,666 (shown as "666K") as the bar fills.
#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"
#include "platform/render/sprite.hpp"
#include "platform/tween/tween.hpp"

namespace lt::platform {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace lt::platform

namespace lt {

class UILoading : public ZOBehaviour {
public:
    static constexpr int kCounterAtFull = 666666;

    platform::Ref<platform::Text> viewCount;
    platform::Ref<platform::Image> loadingBg;
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::Slider> progressBar;

    // Moves the bar from where it is to `p` at `speed` units per second (linear, real time),
    // ending any earlier bar animation.
    void Progress(float p, float speed);
    // Puts the bar (and the counter) at `p` now, ending any bar animation.
    void SetProgressImmediate(float p);
    void ChangeLoadingBackground(platform::SpritePtr sprite);

    float progress() const;
    // The counter's text for a bar value.
    static std::string CounterText(float value);

private:
    void ShowValue(float value);
    platform::Tween _barTween;
};

}  // namespace lt
