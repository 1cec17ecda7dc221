#pragma once
// An immersive in-game display ad: a canvas object drawn inside the game's own interface (the
// creative nearest to its aspect ratio, with the "Ad" badge). It stays hidden until shown, and
// lives until destroyed.
#include <memory>

#include "platform/ads/network_ad_types.hpp"
#include "platform/ads/sdk_event.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {

class GameObject;
class RectTransform;
class Transform;

class ImmersiveAd {
public:
    // Builds the ad's object, inactive, as a root object of the active scene.
    ImmersiveAd(int aspectX, int aspectY);
    ~ImmersiveAd();
    ImmersiveAd(const ImmersiveAd&) = delete;
    ImmersiveAd& operator=(const ImmersiveAd&) = delete;

    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdClicked;

    void SetParent(Transform* parent);
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec3 v);
    void SetLocalScale(Vec3 v);
    void Show();
    // Destroys the ad's object; again does nothing.
    void Destroy();

    // The ad's object (nullptr once destroyed).
    GameObject* gameObject() const;
    RectTransform* rectTransform() const;

private:
    Ref<GameObject> _object;
    bool _paid = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lt::platform
