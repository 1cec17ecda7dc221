#pragma once
// The panel manager: one persistent interface root with four layers (screens, popups over
// them, notifications, and the loading overlay on top), each panel created once from its
// template and then only shown and hidden. Keeps the screen stack (the top is the current
// screen), the open popups (the last is the top popup), a queue of deferred popup requests
// that runs when no popup is open, and drives the loading overlay around scene loads.
//
// Opening a screen closes the current screen; popups stack and close nothing. Panels are
// objects named after their panel id (automation finds them by that name).
//
// Templates: the UI configuration (ConfigManager::uiConfig) maps each panel id to a template
// name, PanelTemplates maps the name to the code that builds it.
//
// Start-up: install the overlay builder (tutorial and loading overlays) and the templates before
// the manager is first used; the game manager then calls Init.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/singleton.hpp"
#include "platform/log.hpp"
#include "platform/object.hpp"
#include "ui/panel_templates.hpp"
#include "ui/panel_type.hpp"

namespace lt::platform {
class Camera;
class Canvas;
class CanvasScaler;
class Transform;
}  // namespace lt::platform

namespace lt {

class TutorialController;
class UILoading;
class UIPanel;

class GUIManager : public Singleton<GUIManager> {
public:
    platform::Ref<platform::CanvasScaler> rootCanvasScaler;
    platform::Ref<platform::Canvas> layerLoading;
    platform::Ref<platform::Canvas> layerNotify;
    platform::Ref<platform::Canvas> layerPopup;
    platform::Ref<platform::Canvas> layerScreen;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::Canvas> root;
    platform::Ref<TutorialController> tutController;
    platform::Ref<UILoading> loadingUi;

    // Called once by the game manager: camera, and the loading overlay around scene loads.
    void Init();

    // The live instance of the panel, created on first use, in front of its layer and active.
    // Does not run the appear sequence. nullptr (with an error log) when the id has no template
    // or no layer.
    UIPanel* NewPanel(UiPanelType id);
    // NewPanel, as the panel class T (nullptr with an error when the template built another).
    template <typename T>
    T* NewPanelAs(UiPanelType id) {
        UIPanel* panel = NewPanel(id);
        T* typed = dynamic_cast<T*>(panel);
        if (panel && !typed)
            platform::Log::Error("GUIManager: the template of " + std::string(UiPanelTypeName(id)) +
                                 " built a panel of another class");
        return typed;
    }

    UIPanel* GetCurrentScreen() const;
    // Closes the current screen and goes back to the one below it (the main screen when none).
    void GoBackLastScreen();
    void Dismiss(UIPanel* panel);
    void DismissTopPopup();
    void DismissPanelById(UiPanelType id);
    UIPanel* GetTopPopup() const;
    UIPanel* GetPanel(UiPanelType id) const;
    // The template of an id (through UiConfig::panelInstances), or nullptr.
    const PanelTemplates::Builder* GetPanelTemplate(UiPanelType id) const;
    platform::Canvas* GetRootByType(PanelType type) const;

    // Runs `action` once no popup is open: now, or when the last open popup closes.
    void AddPopupQueue(std::function<void()> action);
    void CheckPopupQueue();

    void StartLoading();
    void FinishLoading();
    void ReloadCamera();
    // Hides every live panel and destroys the panels under the screen, popup and notification
    // layers (the loading layer stays).
    void ClearGui();
    static void DestroyChildren(platform::Transform* parent);
    // A copy of `stack` (bottom first) with `objectTop` moved to the top, the rest in order.
    static std::vector<UIPanel*> MakeElementToTopStack(UIPanel* objectTop,
                                                       const std::vector<UIPanel*>& stack);
    // Draw / stop drawing the screen and popup layers; panels keep their state.
    void ShowGui();
    void HideGui();
    TutorialController* TutController() const;

    // Read-only views (automation, tests).
    std::vector<UIPanel*> ScreenStack() const;    // bottom first
    std::vector<UIPanel*> ShowingPopups() const;  // oldest first
    std::vector<UIPanel*> ShowingNotifications() const;
    // Current screen, an open popup or a shown notification.
    bool IsOpen(UiPanelType id) const;
    std::size_t QueuedPopupCount() const { return _queuePopup.size(); }

    // Builds the parts of the root that are art rather than structure (the tutorial and the
    // loading overlays) once the layers exist; set before the manager is created.
    static void SetOverlayBuilder(std::function<void(GUIManager&)> builder);
    // The class-level Show of a panel without arguments (MainScreen::Show), for code that must
    // show a panel it does not know (going back to the main screen).
    static void RegisterShow(UiPanelType id, std::function<void()> show);
    // Runs the registered Show; without one, NewPanel and OnAppear (with a warning).
    static void ShowPanel(UiPanelType id);
    static void ResetHooksForTests();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildLayers();
    void Prune();

    std::map<UiPanelType, platform::Ref<UIPanel>> _initiedPanels;
    std::deque<std::function<void()>> _queuePopup;
    std::vector<platform::Ref<UIPanel>> _showingNotifications;
    std::vector<platform::Ref<UIPanel>> _showingPopups;
    std::vector<platform::Ref<UIPanel>> _screenStack;  // back() is the top
    bool _listening = false;
};

}  // namespace lt
