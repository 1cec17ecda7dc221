#pragma once
// A panel that counts its life-cycle calls, and templates that build it for any id (under the
// template name the generated UI configuration uses for that id).
#include <functional>
#include <string>

#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "ui/panel_anim.hpp"
#include "ui/panel_templates.hpp"
#include "ui/ui_panel.hpp"

namespace lt::testing {

class ProbePanel : public UIPanel {
public:
    UiPanelType id = UiPanelType::None;
    int appears = 0;
    int disappears = 0;
    int registers = 0;
    int unregisters = 0;
    platform::RectTransform* frame = nullptr;

    UiPanelType GetId() const override { return id; }
    void OnAppear() override {
        if (isInited) return;
        UIPanel::OnAppear();
        ++appears;
    }
    void OnDisappear() override {
        UIPanel::OnDisappear();
        ++disappears;
    }

protected:
    void RegisterEvent() override { ++registers; }
    void UnregisterEvent() override { ++unregisters; }
};

// Called on the new panel (with its animator, or nullptr when `animated` is false).
using ProbeSetup = std::function<void(ProbePanel&, PanelAnim*)>;

// Builds a full-screen probe with a 600x400 "Frame" in the middle; counts builds in `*builds`.
inline void RegisterProbe(UiPanelType id, ProbeSetup setup = {}, bool animated = false,
                          int* builds = nullptr) {
    PanelTemplates::Register(
        std::string(UiPanelTypeName(id)), [=](platform::Transform* parent) -> UIPanel* {
            if (builds) ++*builds;
            auto* go = platform::GameObject::Create("Probe", parent, true);
            go->transform()->rectTransform()->StretchToParent();
            auto* canvas = go->AddComponent<platform::Canvas>();
            auto* group = go->AddComponent<platform::CanvasGroup>();
            auto* frameObject = platform::GameObject::Create("Frame", go->transform(), true);
            frameObject->AddComponent<platform::Image>();
            auto* frame = frameObject->transform()->rectTransform();
            frame->SetSizeDelta({600, 400});
            auto* panel = go->AddComponent<ProbePanel>();
            panel->id = id;
            panel->root = canvas;
            panel->frame = frame;
            PanelAnim* anim = nullptr;
            if (animated) {
                anim = go->AddComponent<PanelAnim>();
                anim->rootGraphic = group;
                anim->popup = frame;
                panel->panelAnimator = anim;
            }
            if (setup) setup(*panel, anim);
            return panel;
        });
}

}  // namespace lt::testing
