/*
 * Puts a banner-like ad in a strip on its own canvas and holds the strip at a screen edge or
 * point. The view begins hidden; Fill gives it a clickable creative, and its owner then switches
 * the root object on and off. Update places the strip again and, while the expanded part is open,
 * adds up its time and looks for taps outside it, either of which ends in Collapse. Clicks and
 * collapsing are reported through callbacks that may be left unset.
 */
#include "platform/ads/house_banner_view.hpp"

#include <algorithm>
#include <vector>

#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/house_ad_creatives.hpp"
#include "platform/ads/house_ad_widgets.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/screen.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"

namespace lt::platform {

// The component sits on the canvas object itself, so hiding or destroying the view takes the strip
// with it. The fields are set before Place, which reads them.
HouseBannerView* HouseBannerView::Create(const std::string& objectName, int order,
                                         Placement placement, Vec2 size, Vec2 point) {
    Canvas* canvas = HouseAdWidgets::CreateCanvas(objectName, order, true);
    RectTransform* strip = DefaultControls::CreateRect("Strip", canvas->transform());
    Image* background = strip->gameObject()->AddComponent<Image>();
    background->color = Color::Clear();

    auto* view = canvas->gameObject()->AddComponent<HouseBannerView>();
    view->_placement = placement;
    view->_size = size;
    view->_point = point;
    view->_strip = strip;
    view->_background = background;
    view->Place();
    canvas->gameObject()->SetActive(false);
    return view;
}

// The creative, its button and its badge are built at the first fill; a later fill finds them in
// place and just sets the flag.
void HouseBannerView::Fill(float creativeAspect) {
    if (!_strip) return;
    if (!_creative) {
        Image* creative =
            HouseAdWidgets::CreateCreative(_strip.get(), HouseAdCreatives::Nearest(creativeAspect));
        // A strip wider than the creative shows it centred at its own shape.
        RectTransform* rt = creative->rectTransform();
        // The width follows from the strip's height: 50 units at an aspect of 6.4 give 320.
        if (_placement != Placement::TopLeftPoint) {
            rt->SetAnchors({0.5f, 0}, {0.5f, 1});
            rt->SetSizeDelta({_size.y * creativeAspect, 0});
        }
        auto* button = creative->gameObject()->AddComponent<Button>();
        button->targetGraphic = creative;
        button->transition = Selectable::Transition::None;
        Ref<HouseBannerView> self(this);
        // onClicked is read at the click, so it can be assigned after Fill.
        button->onClick.AddListener([self] {
            if (self && self->onClicked) self->onClicked();
        });
        // The badge takes 24 % of the height within limits: 50 gives 12, while 250 gives 60 and is
        // cut to 18.
        HouseAdWidgets::CreateBadge(rt, {0, 1}, {2, -2}, std::clamp(_size.y * 0.24f, 12.0f, 18.0f));
        _creative = creative;
    }
    _filled = true;
}

void HouseBannerView::SetVisible(bool visible) {
    if (gameObject()) gameObject()->SetActive(visible);
}

bool HouseBannerView::visible() const {
    return gameObject() && gameObject()->activeSelf();
}

void HouseBannerView::SetBackground(Color color) {
    if (_background) _background->color = color;
}

void HouseBannerView::SetSize(Vec2 size) {
    _size = size;
    Place();
}

// Worked out from the screen size and not from the transforms, so it also answers for a hidden
// view. A 1080x1920 screen at density 3 is 360x640 units, and a bottom strip 50 high gives {0,
// 590, 360, 50}.
Rect HouseBannerView::LayoutRect() const {
    float d = AdSimSettings::Density();
    float screenW = static_cast<float>(Screen::width()) / d;
    float screenH = static_cast<float>(Screen::height()) / d;
    switch (_placement) {
        case Placement::BottomCenter:
            return {0, screenH - _size.y, screenW, _size.y};
        case Placement::TopCenter:
            return {0, 0, screenW, _size.y};
        case Placement::TopLeftPoint:
            return {_point.x, _point.y, _size.x, _size.y};
    }
    return {};
}

// A call while expanded does nothing, so it does not restart the countdown. The part's bottom
// centre is pinned to the strip's top centre, which makes it open upwards.
void HouseBannerView::Expand() {
    if (!_strip || _expanded) return;
    _expanded = true;
    _expandedFor = 0;
    RectTransform* part = DefaultControls::CreateRect("Expanded", _strip.get(), {0.5f, 1},
                                                      {0.5f, 1}, {0, 0}, {320, 250});
    part->SetPivot({0.5f, 0});
    Image* bg = part->gameObject()->AddComponent<Image>();
    bg->color = Color(0.02f, 0.01f, 0.05f, 0.9f);
    HouseAdWidgets::CreateCreative(part, HouseAdCreatives::Nearest(320.0f / 250.0f));
    HouseAdWidgets::CreateBadge(part, {0, 1}, {4, -4}, 16);
    Button* collapse = HouseAdWidgets::CreateButton("CollapseButton", part, "v", {44, 28},
                                                    Color(0, 0, 0, 0.8f), 22);
    RectTransform* brt = collapse->rectTransform();
    brt->SetAnchors({1, 1}, {1, 1});
    brt->SetPivot({1, 0});
    brt->SetAnchoredPosition({0, 0});
    Ref<HouseBannerView> self(this);
    collapse->onClick.AddListener([self] {
        if (self) self->Collapse();
    });
    _expandedPart = part;
}

// The flag is cleared before the callback, so onCollapsed runs once per expansion even if the
// button and Update both ask for it, and the callback may expand the view again.
void HouseBannerView::Collapse() {
    if (!_expanded) return;
    _expanded = false;
    if (_expandedPart) GameObject::Destroy(_expandedPart->gameObject());
    _expandedPart.reset();
    if (onCollapsed) onCollapsed();
}

void HouseBannerView::Destroy() {
    if (gameObject()) GameObject::Destroy(gameObject());
}

void HouseBannerView::Update() {
    Place();
    if (!_expanded) return;
    // Unscaled time keeps the countdown running while the game's time scale is zero.
    _expandedFor += Time::unscaledDeltaTime();
    if (_expandedFor >= kAutoCollapseSeconds || TappedElsewhere()) Collapse();
}

bool HouseBannerView::ExpandedScreenRect(Rect& out) const {
    return _expanded && _expandedPart && UiSystem::ScreenRectOf(_expandedPart.get(), out);
}

// A press on the strip does not count, which leaves the banner itself clickable. If the part has
// no screen rectangle, no tap is reported.
bool HouseBannerView::TappedElsewhere() const {
    std::vector<Vec2> downs;
    if (Input::GetMouseButtonDown(0)) {
        Vec3 p = Input::mousePosition();
        downs.push_back({p.x, p.y});
    }
    Rect part, strip;
    if (!ExpandedScreenRect(part)) return false;
    bool haveStrip = _strip && UiSystem::ScreenRectOf(_strip.get(), strip);
    for (Vec2 p : downs)
        if (!part.Contains(p) && !(haveStrip && strip.Contains(p))) return true;
    return false;
}

void HouseBannerView::Place() {
    if (!_strip) return;
    // The density can change with the window's display; keep the canvas in its units.
    if (auto* scaler = GetComponent<CanvasScaler>()) scaler->scaleFactor = AdSimSettings::Density();
    RectTransform* rt = _strip.get();
    switch (_placement) {
        case Placement::BottomCenter:
            // The anchors span the parent's width, so a width delta of 0 means full width and just
            // the height of _size is used.
            rt->SetAnchors({0, 0}, {1, 0});
            rt->SetPivot({0.5f, 0});
            rt->SetAnchoredPosition({0, 0});
            rt->SetSizeDelta({0, _size.y});
            break;
        case Placement::TopCenter:
            rt->SetAnchors({0, 1}, {1, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetAnchoredPosition({0, 0});
            rt->SetSizeDelta({0, _size.y});
            break;
        case Placement::TopLeftPoint:
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetPivot({0, 1});
            // The point is measured downwards and anchored positions upwards, hence the sign: {20,
            // 100} becomes {20, -100}.
            rt->SetAnchoredPosition({_point.x, -_point.y});
            rt->SetSizeDelta(_size);
            break;
    }
}

}  // namespace lt::platform
