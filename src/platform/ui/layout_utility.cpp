/*
 * Collects wanted sizes from an object's components and runs the layout passes that use them. Run
 * handles width completely before height; for each axis FitBottomUp sizes fitted objects from the
 * leaves up, then PlaceTopDown lets groups place their children from the root down. Groups call
 * back into GetSizes, which recurses through nested groups and shares a memo that exists only
 * during a pass.
 */
#include "platform/ui/layout_utility.hpp"

#include <algorithm>
#include <unordered_map>

#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/component_kinds.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/layout_controller.hpp"

namespace lt::platform {
namespace {

// Sizes computed during one pass of Run (sizes along an axis do not change while that axis is
// placed, so each is computed once per pass).
std::unordered_map<const RectTransform*, LayoutSizes>* g_memo = nullptr;
float g_scale = 0;

bool Usable(const Component* c) {
    return c->enabled() && !c->IsDestroyRequested();
}

}  // namespace

// The object's enabled layout sources, cast only where they are.
template <typename Fn>
void ForEachSource(const RectTransform* rt, Fn&& fn) {
    // The kind bits are tested first so that the costly cast is made only for components known to
    // be layout sources.
    for (auto& c : rt->gameObject()->components()) {
        if (!(ComponentKinds::Of(c.get()) & ComponentKinds::LayoutSource) || !Usable(c.get()))
            continue;
        fn(*dynamic_cast<ILayoutElementSource*>(c.get()));
    }
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    bool ignore = false;
    ForEachSource(rt, [&](ILayoutElementSource& s) { ignore = ignore || s.ignoreLayout(); });
    return ignore;
}

LayoutSizes LayoutUtility::GetSizes(const RectTransform* rt, int axis) {
    std::unordered_map<const RectTransform*, LayoutSizes>::iterator memoIt;
    if (g_memo) {
        // The key holds no axis, so the memo may hold sizes of one axis at a time; Run clears it
        // between them.
        memoIt = g_memo->find(rt);
        if (memoIt != g_memo->end()) return memoIt->second;
    }
    // For each value, the highest priority source that gives one (>= 0) wins; of equal
    // priority the largest.
    float values[3] = {0, 0, 0};
    // Starts below ordinary priorities, so the first answer replaces the default 0. If a source of
    // priority 0 prefers 80 and one of priority 1 prefers 120, the result is 120; had the second
    // given -1, 80 would stand.
    int priorities[3] = {-1000, -1000, -1000};
    ForEachSource(rt, [&](ILayoutElementSource& source) {
        LayoutSizes s;
        // For a nested group this calls GetSizes on its children, which may add to the memo, so
        // memoIt must not be used after this point.
        source.CalculateLayout(axis, s);
        float got[3] = {s.min, s.preferred, s.flexible};
        int p = source.layoutPriority();
        for (int i = 0; i < 3; ++i) {
            if (got[i] < 0) continue;
            if (p > priorities[i]) {
                priorities[i] = p;
                values[i] = got[i];
            } else if (p == priorities[i]) {
                values[i] = std::max(values[i], got[i]);
            }
        }
    });
    LayoutSizes out{values[0], std::max(values[0], values[1]), values[2]};
    if (g_memo) g_memo->emplace(rt, out);
    return out;
}

// Keeps the order of the parent's children; inactive objects, those about to be destroyed and
// those ignoring layout take no space. A null parent gives an empty list.
std::vector<RectTransform*> LayoutUtility::LayoutChildren(const RectTransform* parent) {
    std::vector<RectTransform*> out;
    if (!parent) return out;
    for (Transform* t : parent->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !rt->gameObject()->activeSelf() || rt->gameObject()->IsDestroyRequested())
            continue;
        if (IgnoresLayout(rt)) continue;
        out.push_back(rt);
    }
    return out;
}

// Changes only the given axis and writes the other back as read. The anchors go to the left or top
// edge, and the pivot is allowed for: position 10, width 100 and pivot 0.5 give x = 60.
void LayoutUtility::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
    Vec2 amin = child->anchorMin(), amax = child->anchorMax();
    Vec2 sd = child->sizeDelta(), ap = child->anchoredPosition(), pivot = child->pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        if (size >= 0) sd.x = size;
        ap.x = position + sd.x * pivot.x;
    } else {
        amin.y = amax.y = 1;
        if (size >= 0) sd.y = size;
        // Local y points up while position counts down from the top: position 10, height 40 and
        // pivot 0.5 give -10 - 20 = -30.
        ap.y = -position - sd.y * (1 - pivot.y);
    }
    child->SetAnchors(amin, amax);
    child->SetSizeDelta(sd);
    child->SetAnchoredPosition(ap);
}

namespace {

// Children go first because a fitter's result can depend on the sizes of fitted objects below it.
void FitBottomUp(RectTransform* rt, int axis) {
    for (Transform* t : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(t); c && c->gameObject()->activeSelf())
            FitBottomUp(c, axis);
    for (auto& c : rt->gameObject()->components())
        if ((ComponentKinds::Of(c.get()) & ComponentKinds::ContentSizeFitter) && Usable(c.get()))
            static_cast<ContentSizeFitter*>(c.get())->SetLayout(axis);
}

// A parent places its children before they place theirs, since a group reads its own rectangle to
// share it out. Fitters are left out here, having run in FitBottomUp.
void PlaceTopDown(RectTransform* rt, int axis) {
    for (auto& c : rt->gameObject()->components()) {
        unsigned kinds = ComponentKinds::Of(c.get());
        if (!(kinds & ComponentKinds::LayoutController) ||
            (kinds & ComponentKinds::ContentSizeFitter) || !Usable(c.get()))
            continue;
        dynamic_cast<ILayoutController*>(c.get())->SetLayout(axis);
    }
    for (Transform* t : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(t); c && c->gameObject()->activeSelf())
            PlaceTopDown(c, axis);
}

}  // namespace

int& LayoutUtility::ControllerCount() {
    static int count = 0;
    return count;
}

float LayoutUtility::CurrentPixelScale() {
    return g_scale;
}

void LayoutUtility::Run(RectTransform* root, float pixelScale) {
    if (!root || ControllerCount() == 0) return;
    g_scale = pixelScale > 0 ? pixelScale : 1;
    std::unordered_map<const RectTransform*, LayoutSizes> memo;
    for (int axis = 0; axis < 2; ++axis) {
        g_memo = &memo;
        memo.clear();
        FitBottomUp(root, axis);
        // Fitting has changed rectangles, and groups count the current size of children they do
        // not control, so sizes measured before are stale.
        memo.clear();
        PlaceTopDown(root, axis);
        // The map is local to Run; outside a pass GetSizes must compute afresh.
        g_memo = nullptr;
    }
    g_scale = 0;
}

}  // namespace lt::platform
