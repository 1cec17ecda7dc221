#pragma once
// The tutorial overlay: one full-screen layer that dims the game and shows an instruction plus
// either animated hands demonstrating drags or static arrows pointing at positions. The objects
// the player must act on are lifted above the dimming by moving them into the overlay's sorting
// layer while it is up (their order within the layer stays); hiding puts them back as they
// were before the first lift. A scene load always hides the overlay.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/zo_behaviour.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class Canvas;
class CanvasGroup;
class SortingGroup;
class Text;
class Transform;
}  // namespace lt::platform

namespace lt {

class MovingHandTutorial;

struct MovingHandTutData {
    platform::Vec3 sourcePosition;  // world position where the hand starts
    platform::Vec3 targetPosition;  // world position it moves to
};

struct CanvasSortingData {
    bool overrideSorting = false;
    int sortingLayer = 0;
};

// Draws a canvas over a hint that is showing: over the overlay, what it lifted and its guides.
// The dimming lets taps through to the way out (settings, home, pause); what they open would
// otherwise sit dimmed under the hint with a lifted button on top of it. `Restore` puts the
// canvas back as it was before the first raise.
class CanvasOverHint {
public:
    // Raises `canvas` when the panel manager's overlay shows a hint; `above` orders several
    // raised canvases among themselves. Returns whether it is raised.
    bool RaiseIfHintShows(platform::Canvas* canvas, int above = 0);
    void Restore();

private:
    platform::Ref<platform::Canvas> _canvas;
    bool _overrideSorting = false;
    int _sortingLayerID = 0;
    int _sortingOrder = 0;
};

class TutorialController : public ZOBehaviour {
public:
    // Builds one hand (or arrow) under the given parent.
    using HandTemplate = std::function<MovingHandTutorial*(platform::Transform* parent)>;
    using ArrowTemplate = std::function<platform::Transform*(platform::Transform* parent)>;

    platform::Ref<platform::Canvas> rootCanvas;
    platform::Ref<platform::CanvasGroup> root;
    platform::Ref<platform::Text> tutorialText;
    HandTemplate movingHandTemplate;
    ArrowTemplate arrowTemplate;
    // Turns an arrow built by arrowTemplate to point up at its position from below (for a target
    // with no room above it on the screen).
    std::function<void(platform::Transform* arrow)> pointArrowUp;
    platform::Ref<platform::Transform> handContainer;
    platform::Ref<platform::Transform> arrowContainer;
    platform::Ref<platform::Transform> handTutTextContainer;
    platform::Ref<platform::Transform> arrowTutTextContainer;

    // Hand mode (fades in on game time).
    void ShowTutorial(const std::vector<MovingHandTutData>& tutDatas, const std::string& tutText,
                      const std::vector<platform::SortingGroup*>* renderers,
                      const std::vector<platform::Canvas*>* canvases);
    // Arrow mode (fades in on unscaled time, so it plays while the game is paused).
    void ShowTutorial(const std::vector<platform::Vec3>& arrowPositions, const std::string& tutText,
                      const std::vector<platform::SortingGroup*>* renderers,
                      const std::vector<platform::Canvas*>* canvases);
    // Arrow mode pointing at interface objects: an arrow's tip at the top edge of its target,
    // pointing down, or, where there is no room above it on the screen, at its bottom edge
    // pointing up.
    void ShowTutorialPointingAt(const std::vector<platform::RectTransform*>& targets,
                                const std::string& tutText,
                                const std::vector<platform::SortingGroup*>* renderers,
                                const std::vector<platform::Canvas*>* canvases);
    void HideTutorial();

    bool IsShowingTut() const { return _isShowingTut; }
    void SetIsShowingTut(bool showing) { _isShowingTut = showing; }

    // Order within the overlay's layer: the dimming far below the lifted objects (which keep
    // their own order), the hands, arrows and text far above them, and what the player opens
    // while a hint is up (settings, the pause dimming) above everything (see CanvasOverHint).
    static constexpr int kDimOrder = -1000;
    static constexpr int kGuideOrder = 1000;
    static constexpr int kOverHintOrder = 2000;

    // Lifts sorting groups and canvases into the overlay's sorting layer (none is allowed).
    void AddRenderersAndCanvases(const std::vector<platform::SortingGroup*>* renderers,
                                 const std::vector<platform::Canvas*>* canvases);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Room left above an arrow for its bob.
    static constexpr float kArrowBobAllowance = 30;
    struct PendingArrow {
        platform::Ref<platform::Transform> arrow;
        bool hasBelow = false;
        platform::Vec3 below;  // where its tip goes when it must point up
    };
    void KeepArrowOnScreen(const PendingArrow& pending);
    void OnSceneLoaded();
    void BeginShow(const std::string& tutText, platform::Transform* textContainer);
    void FinishShow(const std::vector<platform::SortingGroup*>* renderers,
                    const std::vector<platform::Canvas*>* canvases);

    std::vector<PendingArrow> _arrowsToPlace;
    bool _isShowingTut = false;
    bool _listening = false;
    // Keyed by object id; the handle tells whether the object still exists at restore time.
    std::map<std::int64_t, std::pair<platform::Ref<platform::SortingGroup>, int>>
        _rendererSortingLayerMap;
    std::map<std::int64_t, std::pair<platform::Ref<platform::Canvas>, CanvasSortingData>>
        _canvasSortingDataMap;
};

}  // namespace lt
