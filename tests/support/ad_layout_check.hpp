#pragma once
// The layout check of the ads that stay on screen with the game: on whatever is up now, no two
// ad surfaces (bottom banner, collapsible banner and its expanded part, medium rectangle) meet,
// and none covers a control. A control is covered where the pointer, hit-tested exactly as
// automation does it to report "covered by", lands on an ad instead of the control.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ads/house_banner_view.hpp"
#include "platform/game_object.hpp"
#include "platform/input/collider_2d.hpp"
#include "platform/input/event_system.hpp"
#include "platform/input/pointer_target.hpp"
#include "platform/object_path.hpp"
#include "platform/scene_manager.hpp"
#include "platform/transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::testing {

struct AdSurface {
    std::string path;
    platform::GameObject* root = nullptr;  // the ad's own canvas
    platform::Rect rect;                   // screen pixels, origin lower left
};

namespace ad_layout_detail {

inline void Walk(platform::GameObject* go, std::vector<platform::GameObject*>& out) {
    if (!go || go->IsDestroyRequested() || !go->activeSelf()) return;
    out.push_back(go);
    for (platform::Transform* child : go->transform()->children()) Walk(child->gameObject(), out);
}

inline std::vector<platform::GameObject*> LiveObjects() {
    std::vector<platform::GameObject*> all;
    for (platform::Scene* scene :
         {platform::SceneManager::GetActiveScene(), platform::SceneManager::PersistentScene()})
        if (scene)
            for (platform::GameObject* go : scene->rootObjects()) Walk(go, all);
    return all;
}

inline bool Meets(const platform::Rect& a, const platform::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0.5f && h > 0.5f;
}

inline std::string Text(const platform::Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f..%.0f x %.0f..%.0f]", r.xMin(), r.xMax(), r.yMin(),
                  r.yMax());
    return buf;
}

}  // namespace ad_layout_detail

// Every ad surface on screen: the strip of each visible banner or rectangle, and the expanded
// part of a collapsible banner while it is open.
inline std::vector<AdSurface> VisibleAdSurfaces() {
    std::vector<AdSurface> out;
    for (platform::GameObject* go : ad_layout_detail::LiveObjects()) {
        auto* view = go->GetComponent<platform::HouseBannerView>();
        if (!view || !view->visible() || !view->filled()) continue;
        for (platform::Transform* child : go->transform()->children()) {
            auto* rt = dynamic_cast<platform::RectTransform*>(child);
            platform::Rect r;
            if (rt && child->gameObject()->activeSelf() && platform::UiSystem::ScreenRectOf(rt, r))
                out.push_back({platform::ObjectPath::PathOf(child->gameObject()), go, r});
        }
        platform::Rect expanded;
        if (view->ExpandedScreenRect(expanded))
            out.push_back({platform::ObjectPath::PathOf(go) + " (expanded)", go, expanded});
    }
    return out;
}

// What is wrong with the ad layout of the screen as it is now; empty when nothing. `where` names
// the screen in each line.
inline std::vector<std::string> AdLayoutFaults(const std::string& where) {
    using namespace ad_layout_detail;
    std::vector<std::string> faults;
    const std::vector<AdSurface> ads = VisibleAdSurfaces();
    for (std::size_t i = 0; i < ads.size(); ++i)
        for (std::size_t j = i + 1; j < ads.size(); ++j)
            if (ads[i].root != ads[j].root && Meets(ads[i].rect, ads[j].rect))
                faults.push_back(where + ": " + ads[i].path + " " + Text(ads[i].rect) +
                                 " overlaps " + ads[j].path + " " + Text(ads[j].rect));
    auto isAd = [&](platform::GameObject* go) {
        for (const AdSurface& ad : ads)
            if (go && go->transform()->IsChildOf(ad.root->transform())) return true;
        return false;
    };
    platform::EventSystem* events = platform::EventSystem::current();
    if (!events) return faults;
    events->InvalidateLayout();
    for (platform::GameObject* go : LiveObjects()) {
        if (isAd(go)) continue;
        const bool control = go->GetComponent<platform::Selectable>() != nullptr ||
                             go->GetComponent<platform::Collider2D>() != nullptr;
        if (!control) continue;
        platform::Rect r;
        if (!platform::PointerTarget::ScreenRectOf(go, r) || r.width < 1 || r.height < 1) continue;
        // A grid over the control, its rim left out: where a player would put a finger.
        for (int gy = 1; gy <= 5; ++gy)
            for (int gx = 1; gx <= 5; ++gx) {
                const platform::Vec2 p{r.x + r.width * gx / 6.0f, r.y + r.height * gy / 6.0f};
                std::vector<platform::RaycastResult> hits;
                events->RaycastAll(p, hits);
                if (hits.empty()) continue;
                platform::GameObject* top = hits.front().gameObject.get();
                if (!isAd(top)) continue;
                // Covered by the ad only if, the ad taken away, the pointer would reach the
                // control (not when the control lies under a popup anyway).
                platform::GameObject* under = nullptr;
                for (const auto& hit : hits)
                    if (!isAd(hit.gameObject.get())) {
                        under = hit.gameObject.get();
                        break;
                    }
                if (!under || !(under->transform()->IsChildOf(go->transform()) ||
                                go->transform()->IsChildOf(under->transform())))
                    continue;
                char at[48];
                std::snprintf(at, sizeof at, " at (%.0f, %.0f)", p.x, p.y);
                faults.push_back(where + ": " + platform::ObjectPath::PathOf(go) +
                                 " is covered by " + platform::ObjectPath::PathOf(top) + at);
                gy = 6;  // one line per control
                break;
            }
    }
    return faults;
}

}  // namespace lt::testing
