#pragma once
// Small shared helpers: number and time formats, the leaderboard names, list picks, child
// destruction, layout offsets, curve linearisation, scroll snapping and the pointer-over-UI test.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation_curve.hpp"
#include "platform/random.hpp"

namespace lt {
namespace platform {
class Transform;
class RectTransform;
class ScrollRect;
}  // namespace platform

struct NamesList {
    std::vector<std::string> names;
};

class Utils {
public:
    // Thousands grouped with the device's separator, no decimals: 1234567 -> "1,234,567".
    static std::string ToFormatString(int s);
    // Below 1000 as is, else thousands with "K": 666666 -> "666K".
    static std::string ToViewCount(int count);
    // "" / "59s" / "01m 00s" / "1h 00m" (whole days dropped).
    static std::string ToTimeFormat(int seconds);
    // "" for negatives / "59:59" / "25:00:00" (total hours).
    static std::string ToTimeFormatCompact(int seconds);

    // The leaderboard names, loaded once from the extra-feature configuration's names asset;
    // nullptr when there is none.
    static const NamesList* CurrentNamesList();
    static std::string GetNameByRank(int rank);
    // Where the names asset comes from, ahead of the configuration's (tests set it). Resets the
    // cache.
    static void SetNamesSource(std::function<std::optional<std::string>()> source);
    // The configuration's names asset; the configuration holder installs it when it loads.
    static void SetConfiguredNamesSource(std::function<std::optional<std::string>()> source);

    template <typename T>
    static T GetLast(const std::vector<T>* list) {
        return list ? list->back() : T{};
    }
    static int GetRandom(const std::vector<int>* list) {
        if (!list) return 0;
        return (*list)[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(list->size())))];
    }
    template <typename Collection>
    static auto GetRandomElement(const Collection* collection) -> typename Collection::value_type {
        if (!collection || collection->empty()) return {};
        int n = platform::Random::Range(0, static_cast<int>(collection->size()));
        auto it = collection->begin();
        std::advance(it, n);
        return *it;
    }
    static std::vector<int> Clone(const std::vector<int>& list) { return list; }

    // Destroys every child's object, last child first (gone at the end of the frame).
    static void DestroyChildren(platform::Transform* parent);
    // Bottom offset of the rectangle, keeping the left one.
    static void SetBottom(platform::RectTransform* rt, float bottom);
    // Rewrites the tangents so that the curve runs straight between its keys.
    static void SetCurveLinear(platform::AnimationCurve& curve);

    // Scrolls `scroller` so that `child` comes to the view's origin: at once (duration <= 0) or
    // by a tween of the content's anchored position after `delay`; then runs onComplete.
    static void SnapTo(platform::ScrollRect* scroller, platform::RectTransform* child,
                       float duration, float delay, std::function<void()> onComplete);
    // Whether an interface element (not on the "Ignore Raycast" layer) is under the pointer.
    static bool HasElementAtMousePos();
};

}  // namespace lt
