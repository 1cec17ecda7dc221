#pragma once
// Stand-ins for the game's home screen, settings popup and stage, made of the design system's
// pieces, for the screenshots of the framework (the real panels come with their own features).
#include "ui/ui_panel.hpp"

namespace lt::platform {
class Canvas;
class RectTransform;
}  // namespace lt::platform

namespace lt::testing {

class ShowcaseScreen : public UIPanel {
public:
    UiPanelType GetId() const override { return UiPanelType::MainScreen; }
    platform::Canvas* trackCanvas = nullptr;  // a lifted control for the hand tutorial
    platform::RectTransform* trackButton = nullptr;
    platform::Canvas* playCanvas = nullptr;  // a lifted control for the arrow tutorial
    platform::RectTransform* playButton = nullptr;
    platform::RectTransform* dropSpot = nullptr;
};

class ShowcaseSettings : public UIPanel {
public:
    UiPanelType GetId() const override { return UiPanelType::PopupSetting; }
};

// Registers the stand-ins under the "MainScreen" and "PopupSetting" templates.
void RegisterShowcase();

}  // namespace lt::testing
