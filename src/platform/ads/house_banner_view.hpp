#pragma once
// A banner-like house ad that stays on screen with the game: the bottom strip of a banner, a
// medium rectangle placed at a point, or a collapsible banner that first opens expanded above
// its strip. Sizes and positions are in density-independent units, as the SDKs take them.
//
// The root object is named by its creator ("AdBanner", "AdMRec", "AdCollapsibleBanner"); the
// collapsible banner's control is its "CollapseButton".
#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {

class Image;
class RectTransform;

class HouseBannerView : public Component {
public:
    enum class Placement { BottomCenter, TopCenter, TopLeftPoint };

    // `size` in density-independent units; `point` is the top-left corner for TopLeftPoint
    // (from the screen's top left). Starts hidden and empty.
    static HouseBannerView* Create(const std::string& objectName, int order, Placement placement,
                                   Vec2 size, Vec2 point = {0, 0});

    // Shows the creative (once filled, the view has an ad to draw).
    void Fill(float creativeAspect);
    bool filled() const { return _filled; }
    void SetVisible(bool visible);
    bool visible() const;
    void SetBackground(Color color);
    void SetSize(Vec2 size);
    // The strip spans the screen's width for bottom and top banners.
    Rect LayoutRect() const;  // density-independent units, from the screen's top left

    // Collapsible banners: the expanded part over the strip, until collapsed: by its button, by
    // itself after kAutoCollapseSeconds, or at the player's first tap anywhere else.
    static constexpr double kAutoCollapseSeconds = 5;
    void Expand();
    void Collapse();
    bool expanded() const { return _expanded; }
    // Screen rectangle (pixels, origin lower left) of the expanded part; false when collapsed.
    bool ExpandedScreenRect(Rect& out) const;
    std::function<void()> onClicked;
    std::function<void()> onCollapsed;

    void Destroy();

protected:
    void Update() override;

private:
    void Place();
    bool TappedElsewhere() const;

    Placement _placement = Placement::BottomCenter;
    Vec2 _size{320, 50};
    Vec2 _point{0, 0};
    bool _filled = false;
    bool _expanded = false;
    double _expandedFor = 0;  // real seconds
    Ref<RectTransform> _strip;
    Ref<Image> _background;
    Ref<Image> _creative;
    Ref<RectTransform> _expandedPart;
};

}  // namespace lt::platform
