#pragma once
// Tells the player there is no connection; closes itself after 3 s of game time.
#include "ui/ui_panel.hpp"

namespace lt {

class PopupNoInternet : public UIPanel {
public:
    static constexpr float kShowTime = 3.0f;

    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupNoInternet; }
    void OnAppear() override;
};

}  // namespace lt
