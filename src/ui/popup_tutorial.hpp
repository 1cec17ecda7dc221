#pragma once
// An empty tutorial popup (kept for templates that want a blocking tutorial page).
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt {

class PopupTutorial : public UIPanel {
public:
    static inline platform::Ref<PopupTutorial> Instance;

    static void Show();

    UiPanelType GetId() const override { return UiPanelType::PopupTutorial; }
    void OnAppear() override;
    void OnDisappear() override;

private:
    void Init() {}
};

}  // namespace lt
