/*
 * Describes the game's scenes in one table and registers them with the scene manager, each with
 * its index, name, build function and optional preload. The two play scenes take the current album
 * from the game manager through a shared helper.
 */
#include "app/scenes/scene_builders.hpp"

#include "app/scenes/campaign_scene.hpp"
#include "app/scenes/gameplay_scene.hpp"
#include "app/scenes/logo_scene.hpp"
#include "app/scenes/main_scene.hpp"
#include "app/scenes/splash_scene.hpp"
#include "platform/scene_manager.hpp"
#include "player/game_manager.hpp"

namespace lt::app {
namespace {

// Null before the game manager exists; the scene functions are then called without an album.
const AlbumConfig* PlayingAlbum() {
    return GameManager::Exists() ? GameManager::Instance()->PlayingAlbum() : nullptr;
}

}  // namespace

void RegisterScenes() {
    struct Entry {
        SceneIndex index;
        std::function<void(platform::Scene&)> build;
        std::function<std::vector<std::function<void()>>()> preload;
    };
    // The lambdas look up the album when they run, not when they are registered, so one table
    // serves whichever album is playing. Both play scenes share one preload; Logo leaves its
    // preload empty.
    const Entry entries[] = {
        {SceneIndex::Logo, BuildLogoScene},
        {SceneIndex::Splash, BuildSplashScene, PreloadSplashScene},
        {SceneIndex::Main, BuildMainScene, PreloadMainScene},
        {SceneIndex::Gameplay, [](platform::Scene& s) { BuildGameplayScene(s, PlayingAlbum()); },
         [] { return PreloadGameplayScene(PlayingAlbum()); }},
        {SceneIndex::Campaign, [](platform::Scene& s) { BuildCampaignScene(s, PlayingAlbum()); },
         [] { return PreloadGameplayScene(PlayingAlbum()); }},
    };
    for (const auto& e : entries) {
        platform::SceneDefinition def;
        def.buildIndex = static_cast<int>(e.index);
        def.name = SceneIndexName(e.index);
        def.build = e.build;
        def.preload = e.preload;
        platform::SceneManager::Register(std::move(def));
    }
}

int FirstScene() {
    return static_cast<int>(SceneIndex::Logo);
}

}  // namespace lt::app
