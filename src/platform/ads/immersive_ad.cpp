/*
 * Builds a hidden canvas object holding a creative and a badge, which the game then places in its
 * own interface through thin transform setters. Show reveals it and reports the revenue the first
 * time; Destroy removes it, after which the setters and Show do nothing. Clicks reach OnAdClicked
 * as long as the ImmersiveAd itself exists.
 */
#include "platform/ads/immersive_ad.hpp"

#include <algorithm>

#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/ad_trace.hpp"
#include "platform/ads/house_ad_creatives.hpp"
#include "platform/ads/house_ad_widgets.hpp"
#include "platform/game_object.hpp"
#include "platform/render/layer_mask.hpp"
#include "platform/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

namespace lt::platform {

namespace {
// The longer side, in interface units.
constexpr float kLongSide = 600;
}  // namespace

ImmersiveAd::ImmersiveAd(int aspectX, int aspectY) {
    // Raising both sides to at least 1 avoids a division by zero. The longer side then becomes
    // 600: 16:9 gives a factor of 37.5 and a size of 600x337.5.
    float ax = static_cast<float>(std::max(aspectX, 1)),
          ay = static_cast<float>(std::max(aspectY, 1));
    float k = kLongSide / std::max(ax, ay);
    GameObject* go = GameObject::Create("ImmersiveAd", true);
    go->layer = LayerMask::kUI;
    go->transform()->rectTransform()->SetSizeDelta({ax * k, ay * k});
    Image* bg = go->AddComponent<Image>();
    bg->color = Color(0.02f, 0.01f, 0.05f, 1);
    Image* creative =
        HouseAdWidgets::CreateCreative(go->transform(), HouseAdCreatives::Nearest(ax / ay));
    auto* button = creative->gameObject()->AddComponent<Button>();
    button->targetGraphic = creative;
    button->transition = Selectable::Transition::None;
    // The button belongs to the canvas object, which can outlive this one, so the listener tests
    // the token before it touches `this`.
    std::weak_ptr<bool> alive = _alive;
    button->onClick.AddListener([this, alive] {
        if (!alive.expired()) OnAdClicked.Invoke();
    });
    HouseAdWidgets::CreateBadge(go->transform(), {0, 1}, {8, -8}, 28);
    go->SetActive(false);
    _object = go;
}

// Expires the token; the canvas object is removed by Destroy, not here.
ImmersiveAd::~ImmersiveAd() {
    _alive.reset();
}

GameObject* ImmersiveAd::gameObject() const {
    return _object.get();
}

RectTransform* ImmersiveAd::rectTransform() const {
    return _object ? _object->transform()->rectTransform() : nullptr;
}

void ImmersiveAd::SetParent(Transform* parent) {
    if (_object && parent) _object->transform()->SetParent(parent, false);
}

void ImmersiveAd::SetAnchorMin(Vec2 v) {
    if (auto* rt = rectTransform()) rt->SetAnchorMin(v);
}

void ImmersiveAd::SetAnchorMax(Vec2 v) {
    if (auto* rt = rectTransform()) rt->SetAnchorMax(v);
}

void ImmersiveAd::SetPivot(Vec2 v) {
    if (auto* rt = rectTransform()) rt->SetPivot(v);
}

// x and y go in first, and the local position is read back afterwards so that writing z keeps the
// x and y they produced.
void ImmersiveAd::SetAnchoredPosition(Vec3 v) {
    if (auto* rt = rectTransform()) {
        rt->SetAnchoredPosition(v.xy());
        Vec3 p = rt->localPosition();
        rt->SetLocalPosition({p.x, p.y, v.z});
    }
}

void ImmersiveAd::SetLocalScale(Vec3 v) {
    if (_object) _object->transform()->SetLocalScale(v);
}

void ImmersiveAd::Show() {
    if (!_object) return;
    _object->SetActive(true);
    if (!_paid) {
        // Set before the event, so showing the ad again, even from a handler, does not pay twice.
        _paid = true;
        AdTrace::Emit("immersive", "", "shown");
        AdValue value;
        // Revenue is passed on in whole millionths; adding 0.5 rounds instead of cutting, so
        // 0.0123 becomes 12300.
        value.Value =
            static_cast<long long>(AdSimSettings::Revenue(AdSimKind::Immersive) * 1e6 + 0.5);
        OnAdPaid.Invoke(value);
    }
}

void ImmersiveAd::Destroy() {
    if (!_object) return;
    AdTrace::Emit("immersive", "", "closed");
    GameObject::Destroy(_object.get());
    _object.reset();
}

}  // namespace lt::platform
