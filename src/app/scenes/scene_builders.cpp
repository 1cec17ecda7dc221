#include "app/scenes/scene_builders.hpp"

#include "platform/scene_manager.hpp"

namespace lt::app {

void RegisterScenes() {
    const char* names[] = {"Logo", "Splash", "Main", "Gameplay", "Campaign"};
    for (int i = 0; i < 5; ++i) {
        platform::SceneDefinition def;
        def.buildIndex = i;
        def.name = names[i];
        platform::SceneManager::Register(std::move(def));
    }
}

int FirstScene() { return 0; }

}  // namespace lt::app
