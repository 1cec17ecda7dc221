#pragma once
// Special stage backgrounds: while some performer plays a track that carries one (Horror, Disco,
// Christmas, TrapStem, NewYear), the normal background fades out and that one fades in. The
// backgrounds an album uses are built once per album from their templates, as children of this
// component's object.
#include <functional>
#include <map>
#include <vector>

#include "content/content_enums.hpp"
#include "foundation/serialized_dictionary.hpp"
#include "platform/component.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class CanvasGroup;
class Transform;
}  // namespace lt::platform

namespace lt {

struct AlbumConfig;

class SpecialBackgroundController : public platform::Component {
public:
    // Builds one background under `parent` and returns its alpha group.
    using BackgroundTemplate = std::function<platform::CanvasGroup*(platform::Transform* parent)>;

    SerializedDictionary<BackgroundType, BackgroundTemplate> specialBackgroundTemplateMap;
    platform::Ref<platform::CanvasGroup> normalBgCanvasGroup;

    static constexpr float Duration = 0.5f;  // fade time, seconds of game time

    // The special backgrounds of the album's tracks (None left out, repeats kept), in track order.
    static std::vector<BackgroundType> TypesOf(const AlbumConfig& album);

    // Builds the backgrounds of these types (TypesOf the album).
    void Init(const std::vector<BackgroundType>& types);
    void SetBackground(BackgroundType type);

    // The instantiated background of a type, or nullptr.
    platform::CanvasGroup* Background(BackgroundType type) const;
    std::size_t BackgroundCount() const { return _backgroundMap.size(); }
    // What SetBackground last asked for.
    BackgroundType Shown() const { return _shown; }

private:
    std::map<BackgroundType, platform::Ref<platform::CanvasGroup>> _backgroundMap;
    BackgroundType _shown = BackgroundType::None;
};

}  // namespace lt
