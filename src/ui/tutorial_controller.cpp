/*
 * Runs the tutorial overlay and keeps account of what it changes in other objects' sorting. Each
 * way of showing goes through BeginShow, which clears the old guides and sets the text, then
 * builds its hands or arrows, fades the root in and ends in FinishShow, which lifts the given
 * objects. New arrows wait in a list until LateUpdate, where those too close to the top of the
 * screen are turned round. HideTutorial fades out and restores the sorting from the two maps,
 * which hold the values from before the first lift. CanvasOverHint does similar bookkeeping for
 * one canvas that must appear above the hint.
 */
#include "ui/tutorial_controller.hpp"

#include <algorithm>
#include <vector>

#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "platform/game_object.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/gui_manager.hpp"
#include "ui/moving_hand_tutorial.hpp"
#include "ui/ui_panel.hpp"
#include "ui/ui_tween.hpp"

namespace lt {

namespace {
constexpr float kFadeTime = 0.2f;
}

void TutorialController::Awake() {
    if (root) root->gameObject()->SetActive(false);
    if (auto* hub = EventGlobalManager::Instance()) {
        hub->OnFinishLoadScene.AddListener(this, &TutorialController::OnSceneLoaded);
        _listening = true;
    }
}

void TutorialController::OnDestroy() {
    // The hub may already be gone when this object is destroyed, so its existence is checked
    // before the listener is removed.
    if (_listening && EventGlobalManager::Exists())
        EventGlobalManager::Instance()->OnFinishLoadScene.RemoveListener(
            this, &TutorialController::OnSceneLoaded);
    _listening = false;
}

void TutorialController::OnSceneLoaded() {
    if (_isShowingTut) HideTutorial();
}

void TutorialController::BeginShow(const std::string& tutText, platform::Transform* textContainer) {
    if (root) root->gameObject()->SetActive(true);
    _isShowingTut = true;
    // Both containers are emptied whichever mode is starting, so a hand hint that follows an arrow
    // hint, or the reverse, leaves no old guides behind.
    Utils::DestroyChildren(handContainer.get());
    Utils::DestroyChildren(arrowContainer.get());
    if (tutorialText) {
        tutorialText->text = tutText;
        if (textContainer) tutorialText->transform()->SetParent(textContainer, false);
        tutorialText->transform()->SetLocalPosition({0, 0, 0});
    }
}

void TutorialController::FinishShow(const std::vector<platform::SortingGroup*>* renderers,
                                    const std::vector<platform::Canvas*>* canvases) {
    AddRenderersAndCanvases(renderers, canvases);
    // The player cannot be in the settings while a tutorial asks for an action.
    if (GUIManager::Exists())
        if (auto* gui = GUIManager::Instance(); gui && gui->IsOpen(UiPanelType::PopupSetting))
            gui->GetPanel(UiPanelType::PopupSetting)->Close();
}

void TutorialController::ShowTutorial(const std::vector<MovingHandTutData>& tutDatas,
                                      const std::string& tutText,
                                      const std::vector<platform::SortingGroup*>* renderers,
                                      const std::vector<platform::Canvas*>* canvases) {
    BeginShow(tutText, handTutTextContainer.get());
    if (movingHandTemplate && handContainer)
        for (const MovingHandTutData& data : tutDatas)
            if (MovingHandTutorial* hand = movingHandTemplate(handContainer.get()))
                hand->Init(data.sourcePosition, data.targetPosition);
    if (root) {
        // A fade-out started by HideTutorial may still be running. It has to end here, or it would
        // work against the fade-in and, on completing, switch the root off under the new hint.
        platform::TweenManager::KillByTarget(root.get());
        UiTween::Fade(root.get(), 1, kFadeTime);
    }
    FinishShow(renderers, canvases);
}

void TutorialController::ShowTutorial(const std::vector<platform::Vec3>& arrowPositions,
                                      const std::string& tutText,
                                      const std::vector<platform::SortingGroup*>* renderers,
                                      const std::vector<platform::Canvas*>* canvases) {
    BeginShow(tutText, arrowTutTextContainer.get());
    if (arrowTemplate && arrowContainer)
        for (const platform::Vec3& position : arrowPositions)
            if (platform::Transform* arrow = arrowTemplate(arrowContainer.get())) {
                arrow->SetPosition(position);
                arrow->SetRotation(0);
                // Measured once its layout is done, at the end of the frame.
                _arrowsToPlace.push_back({arrow});
            }
    if (root) {
        platform::TweenManager::KillByTarget(root.get());
        UiTween::Fade(root.get(), 1, kFadeTime).SetUpdate(true);
    }
    FinishShow(renderers, canvases);
}

void TutorialController::ShowTutorialPointingAt(
    const std::vector<platform::RectTransform*>& targets, const std::string& tutText,
    const std::vector<platform::SortingGroup*>* renderers,
    const std::vector<platform::Canvas*>* canvases) {
    std::vector<platform::Vec3> tops, bottoms;
    for (platform::RectTransform* target : targets) {
        // A null target adds to neither list, so tops and bottoms stay in step.
        if (!target) continue;
        const platform::Rect r = target->rect();
        const float z = target->position().z;
        tops.push_back(target->TransformPoint({r.center().x, r.yMax(), 0}));
        bottoms.push_back(target->TransformPoint({r.center().x, r.yMin(), 0}));
        tops.back().z = bottoms.back().z = z;
    }
    // Arrows from an earlier call in the same frame may still be waiting, so only entries from
    // this index on belong to this call. They are matched to the bottoms by order, which relies on
    // arrowTemplate building an arrow for each position. Without a template nothing is queued and
    // the loop doesn't run.
    const std::size_t before = _arrowsToPlace.size();
    ShowTutorial(tops, tutText, renderers, canvases);
    for (std::size_t i = before, k = 0; i < _arrowsToPlace.size() && k < bottoms.size(); ++i, ++k) {
        _arrowsToPlace[i].hasBelow = true;
        _arrowsToPlace[i].below = bottoms[k];
    }
}

void TutorialController::LateUpdate() {
    std::vector<PendingArrow> arrows;
    // Taking the whole list leaves the member empty, so each arrow is checked once and not every
    // frame. An arrow may have been destroyed since it was queued, for example by another show,
    // hence the test of its handle.
    arrows.swap(_arrowsToPlace);
    for (const PendingArrow& pending : arrows)
        if (pending.arrow) KeepArrowOnScreen(pending);
}

void TutorialController::KeepArrowOnScreen(const PendingArrow& pending) {
    platform::Transform* arrow = pending.arrow.get();
    // An arrow points down at its position from above; for a target at the top of the screen
    // there is no room above, so it points up at it from below instead.
    platform::Rect bounds;
    bool any = false;
    std::vector<platform::Transform*> parts{arrow};
    // Walks the arrow and all its descendants, with the list growing as children are appended. The
    // loop must go by index, since push_back can invalidate iterators. Parts without a screen
    // rectangle or with no width are left out of the union.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (int c = 0; c < parts[i]->childCount(); ++c) parts.push_back(parts[i]->GetChild(c));
        auto* rt = dynamic_cast<platform::RectTransform*>(parts[i]);
        platform::Rect r;
        if (!rt || !platform::UiSystem::ScreenRectOf(rt, r) || r.width <= 0) continue;
        if (any) {
            const float x0 = std::min(bounds.xMin(), r.xMin());
            const float y0 = std::min(bounds.yMin(), r.yMin());
            r = {x0, y0, std::max(bounds.xMax(), r.xMax()) - x0,
                 std::max(bounds.yMax(), r.yMax()) - y0};
        }
        bounds = r;
        any = true;
    }
    // Screen y grows upwards here, so yMax is the arrow's top. On a screen 1920 high, a top at
    // 1895 gives 1925 with the allowance of 30, and the arrow is turned; a top at 1890 gives
    // exactly 1920 and it stays. An arrow queued without a lower point is turned where it stands.
    if (any && pointArrowUp &&
        bounds.yMax() + kArrowBobAllowance > static_cast<float>(platform::Screen::height())) {
        if (pending.hasBelow) arrow->SetPosition(pending.below);
        pointArrowUp(arrow);
    }
}

bool CanvasOverHint::RaiseIfHintShows(platform::Canvas* canvas, int above) {
    if (!canvas || !GUIManager::Exists()) return false;
    const TutorialController* tutorial = GUIManager::Instance()->TutController();
    if (!tutorial || !tutorial->IsShowingTut() || !tutorial->rootCanvas) return false;
    // The sorting values are saved only when the canvas changes. Raising the same canvas again
    // must not record the raised state as its original, and switching to another first puts the
    // previous one back.
    if (_canvas.get() != canvas) {
        Restore();
        _canvas = canvas;
        _overrideSorting = canvas->overrideSorting;
        _sortingLayerID = canvas->sortingLayerID;
        _sortingOrder = canvas->sortingOrder;
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerID = tutorial->rootCanvas->sortingLayerID;
    canvas->sortingOrder = TutorialController::kOverHintOrder + above;
    return true;
}

void CanvasOverHint::Restore() {
    if (platform::Canvas* canvas = _canvas.get()) {
        canvas->overrideSorting = _overrideSorting;
        canvas->sortingLayerID = _sortingLayerID;
        canvas->sortingOrder = _sortingOrder;
    }
    // Forgetting the canvas makes a second Restore harmless and lets the next raise save fresh
    // values.
    _canvas = {};
}

void TutorialController::AddRenderersAndCanvases(
    const std::vector<platform::SortingGroup*>* renderers,
    const std::vector<platform::Canvas*>* canvases) {
    int layer = rootCanvas ? rootCanvas->sortingLayerID : 0;
    if (renderers)
        for (platform::SortingGroup* group : *renderers) {
            if (!group) continue;
            // The first recorded value wins: a second lift must not record the lifted state.
            _rendererSortingLayerMap.try_emplace(group->GetInstanceID(), group,
                                                 group->sortingLayerID);
            group->sortingLayerID = layer;
        }
    if (canvases)
        for (platform::Canvas* canvas : *canvases) {
            if (!canvas) continue;
            // The canvas's sortingOrder is not saved because lifting doesn't touch it; only the
            // override flag and the layer change. As with the groups, try_emplace keeps the first
            // record when a canvas is passed twice.
            _canvasSortingDataMap.try_emplace(
                canvas->GetInstanceID(), canvas,
                CanvasSortingData{canvas->overrideSorting, canvas->sortingLayerID});
            canvas->overrideSorting = true;
            canvas->sortingLayerID = layer;
        }
}

void TutorialController::HideTutorial() {
    // Cleared before the fade starts, so from this moment RaiseIfHintShows no longer raises
    // canvases, even though the overlay is still visible for a short while.
    _isShowingTut = false;
    if (root) {
        platform::TweenManager::KillByTarget(root.get());
        // The callback holds a handle to the group rather than this controller, so it doesn't
        // depend on the controller outliving the fade.
        platform::Ref<platform::CanvasGroup> group = root;
        UiTween::Fade(root.get(), 0, kFadeTime).OnComplete([group] {
            if (group) group->gameObject()->SetActive(false);
        });
    }
    // Sorting goes back at once, not when the fade ends. Objects destroyed meanwhile are skipped
    // through their handles, and clearing the maps lets the next lift record current values.
    for (auto& [id, entry] : _rendererSortingLayerMap)
        if (platform::SortingGroup* group = entry.first.get()) group->sortingLayerID = entry.second;
    _rendererSortingLayerMap.clear();
    for (auto& [id, entry] : _canvasSortingDataMap)
        if (platform::Canvas* canvas = entry.first.get()) {
            canvas->overrideSorting = entry.second.overrideSorting;
            canvas->sortingLayerID = entry.second.sortingLayer;
        }
    _canvasSortingDataMap.clear();
}

}  // namespace lt
