#pragma once
// Pieces every house ad is built from: its own canvas above the game, the "Ad" badge, the
// creative and a plain button.
#include <string>

#include "platform/math.hpp"
#include "platform/render/sprite.hpp"

namespace lt::platform {

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;

class HouseAdWidgets {
public:
    // Sorting orders on the "Overlay" layer, above the game's loading overlay.
    static constexpr int kBannerOrder = 20000;
    static constexpr int kMRecOrder = 20010;
    // Over the MREC: its expanded part must stay reachable to be collapsed.
    static constexpr int kCollapsibleBannerOrder = 20020;
    static constexpr int kFullscreenOrder = 30000;
    static constexpr int kConsentOrder = 31000;

    // A root canvas kept across scene loads. `densityUnits`: one unit per density-independent
    // pixel (banners, placed as the SDKs place them); otherwise scaled from 1920x1080.
    static Canvas* CreateCanvas(const std::string& name, int order, bool densityUnits);
    // The yellow "Ad" mark in a corner of `parent`.
    static RectTransform* CreateBadge(Transform* parent, Vec2 anchor, Vec2 offset, float height);
    static Image* CreateCreative(Transform* parent, SpritePtr sprite);
    static Button* CreateButton(const std::string& name, Transform* parent,
                                const std::string& label, Vec2 size, Color face, int fontSize);
    static Text* CreateLabel(const std::string& name, Transform* parent, const std::string& text,
                             int fontSize);
};

}  // namespace lt::platform
