/*
 * Cross-fades the stage between its normal background and the special ones an album uses. Init
 * builds one hidden background per type, and SetBackground then only moves alphas, so nothing is
 * created or destroyed while the music plays.
 */
#include "freeplay/special_background_controller.hpp"

#include "content/album_config.hpp"
#include "foundation/utils.hpp"
#include "platform/log.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "ui/ui_tween.hpp"

namespace lt {

std::vector<BackgroundType> SpecialBackgroundController::TypesOf(const AlbumConfig& album) {
    std::vector<BackgroundType> types;
    // Tracks with None, Horror, Disco, Horror give {Horror, Disco, Horror}; Init drops the repeat.
    for (const TrackConfig& track : album.tracks)
        if (track.specialBackground != BackgroundType::None)
            types.push_back(track.specialBackground);
    return types;
}

void SpecialBackgroundController::Init(const std::vector<BackgroundType>& types) {
    Utils::DestroyChildren(transform());
    _backgroundMap.clear();
    for (BackgroundType type : types) {
        if (type == BackgroundType::None || _backgroundMap.count(type)) continue;
        const BackgroundTemplate* make = specialBackgroundTemplateMap.Find(type);
        // A type without an entry and an entry holding an empty function both end as null here.
        platform::CanvasGroup* group = make && *make ? (*make)(transform()) : nullptr;
        if (!group) {
            // Content promises a template for every type an album uses.
            platform::Log::Error(std::string("SpecialBackgroundController: no background for ") +
                                 ToString(type));
            continue;
        }
        // Starts invisible, so a new background does not cover the stage before it is asked for.
        group->alpha = 0;
        _backgroundMap[type] = group;
    }
}

platform::CanvasGroup* SpecialBackgroundController::Background(BackgroundType type) const {
    auto it = _backgroundMap.find(type);
    return it == _backgroundMap.end() ? nullptr : it->second.get();
}

void SpecialBackgroundController::SetBackground(BackgroundType type) {
    // Track changes often ask for the type already shown; only a real change is logged.
    if (type != _shown)
        platform::Log::Debug(std::string("Stage background: ") +
                             (type == BackgroundType::None ? "normal" : ToString(type)));
    _shown = type;
    for (auto& [kind, group] : _backgroundMap) {
        if (!group) continue;
        // Ends a fade still under way, or two tweens would pull the same alpha to different
        // values.
        platform::TweenManager::KillByTarget(group.get());
        UiTween::Fade(group.get(), kind == type ? 1.0f : 0.0f, Duration);
    }
    // None matches no entry in the map, so asking for it fades the special backgrounds out and
    // this one back in.
    if (normalBgCanvasGroup) {
        platform::TweenManager::KillByTarget(normalBgCanvasGroup.get());
        UiTween::Fade(normalBgCanvasGroup.get(), type != BackgroundType::None ? 0.0f : 1.0f,
                      Duration);
    }
}

}  // namespace lt
