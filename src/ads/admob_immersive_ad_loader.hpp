#pragma once
// Loads one immersive in-game display ad and places it in the game's own interface under
// `adParent`. The loader's object is inactive while a request runs and becomes active once an
// ad is placed; a failed load leaves it inactive (there is no retry).
#include <memory>

#include "foundation/zo_behaviour.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "platform/ui/ui_event.hpp"

namespace lt::platform {
class ImmersiveAd;
class ImmersiveAdLoader;
class Transform;
}  // namespace lt::platform

namespace lt {

class AdmobImmersiveAdLoader : public ZOBehaviour {
public:
    AdmobImmersiveAdLoader();
    ~AdmobImmersiveAdLoader() override;

    struct AspectRatio {
        int x = 1;
        int y = 1;
    };

    AspectRatio aspectRatio;
    platform::Vec3 scale = platform::Vec3::One();
    platform::Ref<platform::Transform> adParent;
    platform::UiEvent<> onAdLoad;
    platform::UiEvent<> onAdLoaded;
    platform::UiEvent<> onAdLoadFail;

    void RequestImmersiveInGameDisplayAd();
    // Destroys the placed ad, if any (the reference stays: a second call does nothing more).
    void DestroyAd();

    platform::ImmersiveAd* InGameAd() const { return _inGameAd.get(); }

protected:
    void OnDestroy() override;

private:
    void OnLoaded(std::shared_ptr<platform::ImmersiveAd> ad);

    std::shared_ptr<platform::ImmersiveAd> _inGameAd;
    std::unique_ptr<platform::ImmersiveAdLoader> _loader;
};

}  // namespace lt
