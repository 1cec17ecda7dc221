/*
 * Builds panels on demand, files them by kind and decides what is in front. NewPanel is the
 * centre: it turns an id into a kind, a layer and a template, caches the instance, then enters it
 * in the notification list, the popup list or the screen stack. The lists hold Refs that go empty
 * when a panel is destroyed, so NewPanel, GoBackLastScreen and CheckPopupQueue prune them first,
 * and the lookups skip empty entries. The overlay builder and the Show functions are kept outside
 * the instance.
 */
#include "ui/gui_manager.hpp"

#include <algorithm>

#include "content/config_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "foundation/game_helper.hpp"
#include "foundation/utils.hpp"
#include "platform/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "ui/tutorial_controller.hpp"
#include "ui/ui_loading.hpp"
#include "ui/ui_panel.hpp"

namespace lt {

using platform::Canvas;
using platform::GameObject;
using platform::Log;
using platform::Ref;

namespace {

// Kept apart from the manager so that registration needs no instance and outlives any one of them.
struct Hooks {
    std::function<void(GUIManager&)> overlayBuilder;
    std::map<UiPanelType, std::function<void()>> shows;
};

// A function-local static is built on first use, so registering does not depend on static
// initialisation order.
Hooks& H() {
    static Hooks hooks;
    return hooks;
}

std::string NameOf(UiPanelType id) {
    return std::string(UiPanelTypeName(id));
}

template <typename List>
bool Contains(const List& list, const UIPanel* panel) {
    return std::any_of(list.begin(), list.end(),
                       [panel](const Ref<UIPanel>& p) { return p.get() == panel; });
}

template <typename List>
void Remove(List& list, const UIPanel* panel) {
    std::erase_if(list, [panel](const Ref<UIPanel>& p) { return p.get() == panel; });
}

// Leaves out emptied Refs. The pointers own nothing and are good only while the panels live.
std::vector<UIPanel*> Raw(const std::vector<Ref<UIPanel>>& list) {
    std::vector<UIPanel*> out;
    for (const auto& p : list)
        if (p) out.push_back(p.get());
    return out;
}

// overrideSorting lets each layer use its own sorting layer and order. Popups and notifications
// share the "Popup" sorting layer, where order 1000 against 0 puts notifications in front.
Canvas* MakeLayer(platform::Transform* parent, const char* name, const char* sortingLayer,
                  int order) {
    GameObject* go = GameObject::Create(name, parent, true);
    go->transform()->rectTransform()->StretchToParent();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(sortingLayer);
    canvas->sortingOrder = order;
    return canvas;
}

}  // namespace

void GUIManager::SetOverlayBuilder(std::function<void(GUIManager&)> builder) {
    H().overlayBuilder = std::move(builder);
}

void GUIManager::RegisterShow(UiPanelType id, std::function<void()> show) {
    H().shows[id] = std::move(show);
}

void GUIManager::ShowPanel(UiPanelType id) {
    auto it = H().shows.find(id);
    // An entry registered with an empty function counts as not registered.
    if (it != H().shows.end() && it->second) {
        it->second();
        return;
    }
    Log::Warning("GUIManager: no Show registered for " + NameOf(id) + "; opening it directly");
    if (auto* manager = Instance())
        if (UIPanel* panel = manager->NewPanel(id)) panel->OnAppear();
}

void GUIManager::ResetHooksForTests() {
    H() = Hooks{};
}

// The order matters: the overlay builder needs the layers to exist, and ClearGui then starts the
// run with empty lists. A root that is already set keeps its layers.
void GUIManager::Awake() {
    Singleton<GUIManager>::Awake();
    gameObject()->SetName("GUI");
    if (!root) BuildLayers();
    if (H().overlayBuilder) H().overlayBuilder(*this);
    ClearGui();
}

void GUIManager::BuildLayers() {
    GameObject* canvasObject = GameObject::Create("Canvas", transform(), true);
    root = canvasObject->AddComponent<Canvas>();
    root->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    root->SetSortingLayerName("UI");
    rootCanvasScaler = canvasObject->AddComponent<platform::CanvasScaler>();
    rootCanvasScaler->referenceResolution = {1920, 1080};
    // For example, a 2400x1080 screen keeps 1080 units of height and gets 2400 units of width.
    rootCanvasScaler->matchWidthOrHeight = 1;  // landscape: keep the height, give wide screens room
    platform::Transform* parent = canvasObject->transform();
    // The drawing order of the layers: screens, popups over them, notifications, and the loading
    // overlay over everything (the tutorial overlay's own layer sits between the last two).
    layerScreen = MakeLayer(parent, "ScreenLayer", "UI", 0);
    layerPopup = MakeLayer(parent, "PopupLayer", "Popup", 0);
    layerNotify = MakeLayer(parent, "NotifyLayer", "Popup", 1000);
    layerLoading = MakeLayer(parent, "LoadingLayer", "Overlay", 0);
}

void GUIManager::OnDestroy() {
    // Exists is asked first so that teardown does not bring up an event hub. _listening stays
    // false if Init never subscribed.
    if (_listening && EventGlobalManager::Exists()) {
        auto* hub = EventGlobalManager::Instance();
        hub->OnStartLoadScene.RemoveListener(this, &GUIManager::StartLoading);
        hub->OnFinishLoadScene.RemoveListener(this, &GUIManager::ReloadCamera);
    }
    _listening = false;
}

// Only the start of a load is wired to the overlay; taking it down again needs a call to
// FinishLoading.
void GUIManager::Init() {
    ReloadCamera();
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnStartLoadScene.AddListener(this, &GUIManager::StartLoading);
        hub->OnFinishLoadScene.AddListener(this, &GUIManager::ReloadCamera);
        _listening = true;
    }
}

// Afterwards each list entry is live, which GoBackLastScreen relies on when it dereferences
// back(). _initiedPanels is left alone, because its readers treat an empty Ref as no panel.
void GUIManager::Prune() {
    auto dead = [](const Ref<UIPanel>& p) { return !p; };
    std::erase_if(_showingPopups, dead);
    std::erase_if(_showingNotifications, dead);
    std::erase_if(_screenStack, dead);
}

const PanelTemplates::Builder* GUIManager::GetPanelTemplate(UiPanelType id) const {
    // A missing config manager and a missing entry both end in nullptr, which NewPanel reports as
    // a missing template.
    auto* config = ConfigManager::Instance();
    if (!config) return nullptr;
    const std::string* templateName = config->uiConfig().panelInstances.Find(NameOf(id));
    if (!templateName) return nullptr;
    return PanelTemplates::Find(*templateName);
}

Canvas* GUIManager::GetRootByType(PanelType type) const {
    switch (type) {
        case PanelType::Screen:
            return layerScreen.get();
        case PanelType::Popup:
            return layerPopup.get();
        case PanelType::Notification:
            return layerNotify.get();
        case PanelType::Loading:
            return layerLoading.get();
        default:
            return nullptr;
    }
}

// Each failure returns before the panel is cached or entered in a list, so a failed open leaves no
// trace there and can be tried again.
UIPanel* GUIManager::NewPanel(UiPanelType id) {
    Prune();
    const std::string name = NameOf(id);
    PanelType kind = PanelTypeOf(name);
    if (kind == PanelType::None) {
        Log::Error("GUIManager: cannot open panel '" + name +
                   "': its kind is None, so it has no layer");
        return nullptr;
    }
    UIPanel* panel = nullptr;
    // A cached Ref whose panel was destroyed is empty, so the panel is built anew.
    if (auto it = _initiedPanels.find(id); it != _initiedPanels.end() && it->second)
        panel = it->second.get();
    if (!panel) {
        Canvas* layer = GetRootByType(kind);
        if (!layer) {
            Log::Error("GUIManager: cannot open panel '" + name + "': there is no " +
                       PanelTypeName(kind) + " layer");
            return nullptr;
        }
        const PanelTemplates::Builder* builder = GetPanelTemplate(id);
        if (!builder) {
            Log::Error("GUIManager: cannot open panel '" + name +
                       "': no template for it in the UI configuration");
            return nullptr;
        }
        panel = (*builder)(layer->transform());
        if (!panel) {
            Log::Error("GUIManager: the template of panel '" + name + "' built nothing");
            return nullptr;
        }
        // The cache, Dismiss by id and the screen stack identify a panel by its id; one that
        // reports another id would be filed wrongly, so it is destroyed.
        if (panel->GetId() != id) {
            Log::Error("GUIManager: the template of panel '" + name + "' built a panel with id '" +
                       NameOf(panel->GetId()) + "'");
            GameObject::Destroy(panel->gameObject());
            return nullptr;
        }
        GameObject* go = panel->gameObject();
        go->SetName(name);
        // A panel must sit under its layer to draw in the right order and to be found by ClearGui.
        if (go->transform()->parent() != layer->transform())
            go->transform()->SetParent(layer->transform(), false);
        // Cached before OnCreated, so GetPanel already finds the panel from inside that call.
        _initiedPanels[id] = panel;
        panel->OnCreated(this);
    }
    // Handed out to be shown again: it may be closed again.
    panel->_closing = false;

    switch (kind) {
        case PanelType::Notification:
            if (!Contains(_showingNotifications, panel)) _showingNotifications.emplace_back(panel);
            break;
        // Reopening moves a popup to the end, making it the top one: with A and B open, showing A
        // again gives B, A. A notification keeps its place in the list.
        case PanelType::Popup:
            Remove(_showingPopups, panel);
            _showingPopups.emplace_back(panel);
            break;
        default: {  // Screen, and Loading, which follows the same rule
            UIPanel* current = GetCurrentScreen();
            // Showing the current screen again does not close it, and an inactive one is not
            // closed twice. The stack is examined only after Close, so that changes made while
            // closing are taken into account.
            if (current && current->GetId() != id && current->gameObject()->activeSelf())
                current->Close();
            if (Contains(_screenStack, panel)) {
                std::vector<UIPanel*> reordered = MakeElementToTopStack(panel, Raw(_screenStack));
                _screenStack.assign(reordered.begin(), reordered.end());
            } else {
                _screenStack.emplace_back(panel);
            }
            break;
        }
    }
    // Last sibling means in front within the layer. The panel is activated after it is listed, so
    // code that runs on activation already sees it as open.
    panel->transform()->SetAsLastSibling();
    panel->gameObject()->SetActive(true);
    platform::Trace::Emit("panel_open", {{"panel", name}, {"kind", PanelTypeName(kind)}});
    return panel;
}

UIPanel* GUIManager::GetCurrentScreen() const {
    for (auto it = _screenStack.rbegin(); it != _screenStack.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

void GUIManager::GoBackLastScreen() {
    Prune();
    if (!_screenStack.empty()) {
        // The Ref notices if closing destroys the panel. Popping before Close means that a Dismiss
        // during closing finds another top and removes nothing more.
        Ref<UIPanel> top = _screenStack.back();
        _screenStack.pop_back();
        if (top) top->Close();
        // Close may have destroyed panels, and back() is dereferenced next.
        Prune();
    }
    // From MainScreen, A the pop leaves MainScreen, which goes through its registered Show. From
    // MainScreen, A, B it leaves A, which is reopened by NewPanel and OnAppear.
    if (_screenStack.empty() || _screenStack.back()->GetId() == UiPanelType::MainScreen) {
        ShowPanel(UiPanelType::MainScreen);
        return;
    }
    if (UIPanel* panel = NewPanel(_screenStack.back()->GetId())) panel->OnAppear();
}

// Bookkeeping only: it neither hides nor destroys the panel. A screen is removed only from the
// top; one further down stays, so going back can still reach it.
void GUIManager::Dismiss(UIPanel* panel) {
    if (!panel) return;
    Remove(_showingPopups, panel);
    Remove(_showingNotifications, panel);
    if (!_screenStack.empty() && _screenStack.back().get() == panel) _screenStack.pop_back();
}

void GUIManager::DismissTopPopup() {
    if (UIPanel* top = GetTopPopup()) {
        top->Close();
        // Takes the popup off the list at once, whatever Close has done so far. Dismiss just
        // compares the pointer, and a second removal does nothing.
        Dismiss(top);
    }
}

void GUIManager::DismissPanelById(UiPanelType id) {
    if (UIPanel* panel = GetPanel(id)) {
        panel->Close();
        Dismiss(panel);
    }
}

UIPanel* GUIManager::GetTopPopup() const {
    for (auto it = _showingPopups.rbegin(); it != _showingPopups.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

// A result means that the panel was built, not that it is showing; ask IsOpen for that.
UIPanel* GUIManager::GetPanel(UiPanelType id) const {
    auto it = _initiedPanels.find(id);
    return it == _initiedPanels.end() ? nullptr : it->second.get();
}

void GUIManager::AddPopupQueue(std::function<void()> action) {
    if (!action) {
        // An empty entry would block the queue for good.
        Log::Error("GUIManager: AddPopupQueue needs an action; ignored");
        return;
    }
    // Queued first, then checked, so earlier requests keep their turn. With no popup open and
    // nothing waiting, the action runs before this call returns.
    _queuePopup.push_back(std::move(action));
    CheckPopupQueue();
}

void GUIManager::CheckPopupQueue() {
    Prune();
    if (!_showingPopups.empty() || _queuePopup.empty()) return;
    // Taken off the queue before it runs, because the action may itself queue or open popups and
    // re-enter here. One entry runs per call; the rest wait for the next.
    std::function<void()> action = std::move(_queuePopup.front());
    _queuePopup.pop_front();
    if (action) action();
}

void GUIManager::StartLoading() {
    if (!loadingUi) return;
    if (loadingUi->root) loadingUi->root->SetActive(true);
    // Clears the progress left by the previous load.
    loadingUi->SetProgressImmediate(0);
}

void GUIManager::FinishLoading() {
    if (loadingUi && loadingUi->root) loadingUi->root->SetActive(false);
}

void GUIManager::ReloadCamera() {
    // A live camera is kept; once a scene load destroys it, the Ref is empty and the new main
    // camera is looked up.
    if (!mainCamera) mainCamera = platform::Camera::main();
    if (root) root->worldCamera = mainCamera;
}

// Panels are hidden while their objects still exist, then destroyed and forgotten. _queuePopup is
// not touched, so deferred requests survive.
void GUIManager::ClearGui() {
    for (auto& [id, panel] : _initiedPanels)
        if (panel) panel->Hide();
    for (const Ref<Canvas>& layer : {layerScreen, layerPopup, layerNotify})
        if (layer) DestroyChildren(layer->transform());
    // Their objects are going; the next show of an id builds it afresh.
    _initiedPanels.clear();
    _showingPopups.clear();
    _showingNotifications.clear();
    _screenStack.clear();
}

void GUIManager::DestroyChildren(platform::Transform* parent) {
    Utils::DestroyChildren(parent);
}

std::vector<UIPanel*> GUIManager::MakeElementToTopStack(UIPanel* objectTop,
                                                        const std::vector<UIPanel*>& stack) {
    std::vector<UIPanel*> out = stack;
    // The partition is stable, so the others keep their order: A, B, C with B on top becomes A, C,
    // B. A panel not in the stack changes nothing.
    std::stable_partition(out.begin(), out.end(),
                          [objectTop](UIPanel* p) { return p != objectTop; });
    return out;
}

void GUIManager::ShowGui() {
    if (layerPopup) layerPopup->SetEnabled(true);
    if (layerScreen) layerScreen->SetEnabled(true);
}

// Notifications and the loading overlay go on drawing.
void GUIManager::HideGui() {
    if (layerPopup) layerPopup->SetEnabled(false);
    if (layerScreen) layerScreen->SetEnabled(false);
}

TutorialController* GUIManager::TutController() const {
    return tutController.get();
}

std::vector<UIPanel*> GUIManager::ScreenStack() const {
    return Raw(_screenStack);
}
std::vector<UIPanel*> GUIManager::ShowingPopups() const {
    return Raw(_showingPopups);
}
std::vector<UIPanel*> GUIManager::ShowingNotifications() const {
    return Raw(_showingNotifications);
}

bool GUIManager::IsOpen(UiPanelType id) const {
    // Only the top screen counts as open, not those waiting below it, whereas each listed popup
    // counts.
    if (UIPanel* screen = GetCurrentScreen(); screen && screen->GetId() == id) return true;
    auto has = [id](const std::vector<Ref<UIPanel>>& list) {
        return std::any_of(list.begin(), list.end(),
                           [id](const Ref<UIPanel>& p) { return p && p->GetId() == id; });
    };
    return has(_showingPopups) || has(_showingNotifications);
}

}  // namespace lt
