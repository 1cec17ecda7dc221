/*
 * Turns the canvas hierarchy into two flat lists, elements and the units that draw them. Rebuild
 * sizes each usable root canvas, runs its layout, and then lets Builder walk down from it,
 * carrying alpha, raycast blocking, clip and current unit from parent to child. Units refer to
 * elements by index, so sorting the units at the end leaves those references intact. DrawUnit and
 * the accessors read this shared state, and a unit is meaningful only together with the elements
 * of the same rebuild.
 */
#include "platform/ui/ui_system.hpp"

#include <algorithm>

#include "platform/bounds.hpp"
#include "platform/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/layer_mask.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sorting_layer.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/component_kinds.hpp"
#include "platform/ui/layout_utility.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_mask_2d.hpp"

namespace lt::platform {
namespace {

struct State {
    std::vector<UiElement> elements;
    std::vector<UiUnit> units;
    std::int64_t rebuilds = 0;
};

State& S() {
    static State state;
    return state;
}

// What a parent hands down. It is passed by value, so changes made in one branch do not reach its
// siblings.
struct Walk {
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
    int unit = 0;
};

Rect Bounds(const Affine2D& m, const Rect& r) {
    return TransformedBounds(m, r);
}

// Rectangles that do not overlap give zero size, not a negative one: spans 0 to 10 and 20 to 30
// yield start 20 and width max(0, -10) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

RenderOrder CanvasOrder(const Canvas* c) {
    RenderOrder o;
    o.layer = SortingLayer::GetLayerValueFromID(c->sortingLayerID);
    o.order = c->sortingOrder;
    o.kind = 1;
    o.serial = c->GetInstanceID();
    return o;
}

class Builder {
public:
    Builder(State& s, const Affine2D& map, Camera* cam, float pixelScale)
        : _s(s), _map(map), _cam(cam), _pixelScale(pixelScale) {}

    void Visit(Transform* t, const Affine2D& parentWorld, Walk w, bool isRoot) {
        GameObject* go = t->gameObject();
        if (!go->activeSelf() || go->IsDestroyRequested()) return;
        Affine2D world = parentWorld * t->LocalMatrix();
        auto* rt = dynamic_cast<RectTransform*>(t);
        bool clipsChildren = false;
        bool hideOwnGraphic = false;
        Canvas* ownCanvas = nullptr;
        RectMask2D* rectMask = nullptr;
        // Groups and masks are gathered before the graphics are recorded, so the order of
        // components on the object makes no difference to its graphics.
        for (auto& c : go->components()) {
            Component* comp = c.get();
            unsigned kinds = ComponentKinds::Of(comp);
            if (!(kinds & (ComponentKinds::CanvasGroup | ComponentKinds::Canvas |
                           ComponentKinds::RectMask2D | ComponentKinds::Mask)))
                continue;
            if (comp->IsDestroyRequested()) continue;
            if (kinds & ComponentKinds::Canvas) {
                auto* canvas = static_cast<Canvas*>(comp);
                // Noted before the enabled test, so that the check after the loop can see a
                // disabled canvas.
                ownCanvas = canvas;
                if (!comp->enabled()) continue;
                // From here on this subtree records into a unit of its own, while later siblings
                // go on filling the parent's. The root is excluded because Rebuild has already
                // made its unit.
                if (!isRoot && canvas->overrideSorting) {
                    UiUnit unit;
                    unit.canvas = canvas;
                    unit.camera = _cam;
                    unit.order = CanvasOrder(canvas);
                    _s.units.push_back(std::move(unit));
                    w.unit = static_cast<int>(_s.units.size()) - 1;
                }
                continue;
            }
            if (!comp->enabled()) continue;
            if (kinds & ComponentKinds::CanvasGroup) {
                auto* g = static_cast<CanvasGroup*>(comp);
                // With a parent alpha of 0.5 and a group alpha of 0.5, the result is 0.25, or 0.5
                // if the group ignores its parents.
                if (g->ignoreParentGroups) {
                    w.alpha = g->alpha;
                    w.blocks = g->blocksRaycasts;
                } else {
                    w.alpha *= g->alpha;
                    w.blocks = w.blocks && g->blocksRaycasts;
                }
            } else if (kinds & ComponentKinds::RectMask2D) {
                clipsChildren = true;
                rectMask = static_cast<RectMask2D*>(comp);
            } else if (kinds & ComponentKinds::Mask) {
                clipsChildren = true;
                hideOwnGraphic = !static_cast<Mask*>(comp)->showMaskGraphic;
            }
        }
        // A disabled nested canvas hides everything inside it.
        if (!isRoot && ownCanvas && !ownCanvas->enabled()) return;

        Affine2D toScreen = _map * world;
        if (rt) {
            Rect local = rt->rect();
            Rect bounds = Bounds(toScreen, local);
            // The clip here still comes from the ancestors; this object's own mask is added
            // further down and affects just its children.
            if (w.clip) bounds = Intersect(bounds, *w.clip);
            for (auto& c : go->components()) {
                if (!(ComponentKinds::Of(c.get()) & ComponentKinds::Graphic)) continue;
                auto* g = static_cast<Graphic*>(c.get());
                if (!g->enabled() || g->IsDestroyRequested()) continue;
                g->SetPixelScaleHint(_pixelScale);
                UiElement e;
                e.graphic = g;
                e.rect = rt;
                e.ctx.toScreen = toScreen;
                e.ctx.alpha = w.alpha;
                e.ctx.clip = w.clip;
                e.ctx.pixelScale = _pixelScale;
                // Content faded to zero alpha lets pointers through.
                e.blocksRaycasts = w.blocks && w.alpha > 0;
                e.ignoreRaycastLayer = go->layer == LayerMask::kIgnoreRaycast;
                e.drawn = !hideOwnGraphic;
                e.screenBounds = bounds;
                _s.elements.push_back(std::move(e));
                // The unit is looked up by index because adding a nested unit can reallocate the
                // vector.
                _s.units[static_cast<std::size_t>(w.unit)].elements.push_back(
                    static_cast<int>(_s.elements.size()) - 1);
            }
            if (clipsChildren) {
                Rect r = local;
                if (auto* m2 = rectMask)
                    r = {r.x - m2->softnessPadding.x, r.y - m2->softnessPadding.y,
                         r.width + 2 * m2->softnessPadding.x, r.height + 2 * m2->softnessPadding.y};
                // The clip is an axis-aligned screen box, so a rotated mask clips to its bounding
                // box.
                Rect clip = Bounds(toScreen, r);
                w.clip = w.clip ? Intersect(*w.clip, clip) : clip;
            }
        }
        for (Transform* child : t->children()) Visit(child, world, w, false);
    }

private:
    State& _s;
    Affine2D _map;
    Camera* _cam;
    float _pixelScale;
};

bool UsableRoot(Canvas* c) {
    if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) return false;
    // Nested canvases are reached by the walk from their root; taking them as roots too would
    // record their elements twice.
    return c->rootCanvas() == c;
}

// Sizes and places a root canvas over the screen (overlay) or in front of its camera.
void DriveRoot(Canvas* root, Camera* cam, float factor) {
    auto* rt = root->rectTransform();
    if (!rt) return;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Size times scale covers the screen: 1920 by 1080 pixels at factor 1.5 gives 1280 by 720
    // canvas units, scaled back up by 1.5.
    rt->SetSizeDelta({w / factor, h / factor});
    rt->SetLocalRotation(0);
    if (!cam) {
        rt->SetLocalScale({factor, factor, 1});
        rt->SetPosition({w / 2, h / 2, 0});
    } else {
        // World units per canvas unit: factor 1.5 at 100 pixels per unit gives 0.015.
        float u = factor / cam->PixelsPerUnit();
        rt->SetLocalScale({u, u, 1});
        Vec3 c = cam->ViewportToWorldPoint({0.5f, 0.5f, root->planeDistance});
        rt->SetPosition(c);
    }
}

}  // namespace

void UiSystem::Rebuild() {
    State& s = S();
    s.elements.clear();
    s.units.clear();
    // Counts passes even when there is no root to place, and Clear leaves it alone.
    ++s.rebuilds;
    Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    std::vector<Canvas*> roots;
    for (Canvas* c : Canvas::All())
        if (UsableRoot(c)) roots.push_back(c);
    for (Canvas* root : roots) {
        float factor = 1;
        if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            factor = scaler->ComputeScaleFactor(screen);
        root->SetScaleFactor(factor);
        Camera* cam = root->EffectiveCamera();
        // Layout needs the root's final size, and the walk below reads the rectangles that layout
        // sets, so these steps must stay in this order.
        DriveRoot(root, cam, factor);
        LayoutUtility::Run(root->rectTransform(), factor);

        UiUnit unit;
        unit.canvas = root;
        unit.camera = cam;
        unit.order = CanvasOrder(root);
        s.units.push_back(std::move(unit));
        Walk w;
        w.unit = static_cast<int>(s.units.size()) - 1;
        Transform* t = root->transform();
        // Visit multiplies in the root's own matrix, so it must be given the parent's.
        Affine2D parentWorld = t->parent() ? t->parent()->LocalToWorld() : Affine2D{};
        // An overlay canvas is placed with one world unit per pixel, so its mapping is the
        // identity.
        Affine2D map = cam ? cam->WorldToScreenMatrix() : Affine2D{};
        Builder(s, map, cam, factor).Visit(t, parentWorld, w, true);
    }
    // Overlays first (bottom to top), then camera-space units.
    std::stable_sort(s.units.begin(), s.units.end(), [](const UiUnit& a, const UiUnit& b) {
        bool ao = a.camera == nullptr, bo = b.camera == nullptr;
        // An overlay with order 5 still comes before a camera-space unit with order 1; the order
        // is compared within the same kind.
        if (ao != bo) return ao;
        return a.order < b.order;
    });
}

std::int64_t UiSystem::RebuildCount() {
    return S().rebuilds;
}

const std::vector<UiElement>& UiSystem::Elements() {
    return S().elements;
}

const std::vector<UiUnit>& UiSystem::Units() {
    return S().units;
}

void UiSystem::DrawUnit(const UiUnit& unit, DrawList& list) {
    const auto& elements = S().elements;
    float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    for (int index : unit.elements) {
        const UiElement& e = elements[static_cast<std::size_t>(index)];
        if (!e.drawn) continue;
        Graphic* g = e.graphic.get();
        // The graphic may have been destroyed since the rebuild.
        if (!g) continue;
        const Rect& b = e.screenBounds;
        if (b.xMax() < 0 || b.yMax() < 0 || b.xMin() > sw || b.yMin() > sh) continue;  // off screen
        // Without a clip, an element of zero size still gets its Draw call.
        if (e.ctx.clip && (b.width <= 0 || b.height <= 0)) continue;  // clipped away
        g->Draw(list, e.ctx);
    }
}

Affine2D UiSystem::WorldToScreenFor(const Canvas* canvas) {
    if (!canvas) return {};
    Camera* cam = canvas->EffectiveCamera();
    return cam ? cam->WorldToScreenMatrix() : Affine2D{};
}

// Computed from the current transforms, not from the record, so it needs no rebuild first and
// ignores clips.
bool UiSystem::ScreenRectOf(const RectTransform* rt, Rect& out) {
    if (!rt) return false;
    Canvas* canvas = rt->gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return false;
    out = Bounds(WorldToScreenFor(canvas) * rt->LocalToWorld(), rt->rect());
    return true;
}

void UiSystem::Clear() {
    S().elements.clear();
    S().units.clear();
}

}  // namespace lt::platform
