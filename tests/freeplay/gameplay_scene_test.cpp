// The free-play scene as the game builds it from the generated content: the stage's seven
// performers wired to the controller in stage order, the album's cycling pictures behind them,
// a template for every special background, and the loader-thread work before it.
#include "app/scenes/gameplay_scene.hpp"

#include <gtest/gtest.h>

#include <set>

#include "app/templates/freeplay_templates.hpp"
#include "content/config_manager.hpp"
#include "free_play_world.hpp"
#include "freeplay/background_fade.hpp"
#include "freeplay/dragable_item.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "freeplay/play_screen.hpp"
#include "freeplay/special_background_controller.hpp"
#include "freeplay/track_button.hpp"
#include "music/character_anim.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"
#include "platform/game_object.hpp"
#include "platform/object_path.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene_manager.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

class GameplaySceneTest : public FreePlayWorld {
protected:
    const AlbumConfig& Album(const std::string& id) {
        const AlbumConfig* album =
            ConfigManager::Instance()->gameCfg().albumConfigGroup.FindAlbum(id);
        EXPECT_TRUE(album) << id;
        return *album;
    }
    GameplayController* Build(const AlbumConfig& album) {
        platform::Scene* scene = platform::SceneManager::GetActiveScene();
        app::BuildGameplayScene(*scene, &album);
        Gui()->ReloadCamera();
        return GameplayController::Instance();
    }
};

TEST_F(GameplaySceneTest, TheControllerHoldsTheStagesClockAndSevenPerformersInStageOrder) {
    GameplayController* gc = Build(Album("album_disco"));
    ASSERT_TRUE(gc);
    ASSERT_TRUE(gc->metronome);
    auto named = platform::ObjectPath::FindAll("**/Performer");
    ASSERT_EQ(named.size(), 7u);
    ASSERT_EQ(gc->Characters().size(), 7u);
    for (std::size_t i = 0; i < named.size(); ++i) {
        PlayableCharacter* p = gc->Characters()[i].get();
        EXPECT_EQ(p->gameObject(), named[i]);
        EXPECT_EQ(p->stageIndex, static_cast<int>(i));
        EXPECT_EQ(p->beatClock.get(), gc->metronome.get());
        if (i > 0) {
            EXPECT_GT(p->transform()->position().x,
                      gc->Characters()[i - 1]->transform()->position().x);
        }
    }
}

TEST_F(GameplaySceneTest, TheBackdropHasTheAlbumsCyclingPicturesAndItsSpecialBackground) {
    const AlbumConfig& album = Album("album_disco");
    GameplayController* gc = Build(album);
    ASSERT_TRUE(gc->backgroundFade);
    ASSERT_EQ(gc->backgroundFade->bgs.size(), album.stageBackgrounds.size());
    for (std::size_t i = 0; i < album.stageBackgrounds.size(); ++i) {
        auto* image = gc->backgroundFade->bgs[i]->GetComponent<platform::Image>();
        ASSERT_TRUE(image && image->sprite) << album.stageBackgrounds[i];
        EXPECT_EQ(image->sprite, platform::Assets::LoadSprite(album.stageBackgrounds[i]));
    }
    gc->Init(album);
    EXPECT_EQ(gc->backgroundFade->bgs[0]->alpha, 1.0f);
    ASSERT_TRUE(gc->specialBackground);
    EXPECT_EQ(gc->specialBackground->BackgroundCount(), 1u);
    EXPECT_TRUE(gc->specialBackground->Background(BackgroundType::Disco));
}

TEST_F(GameplaySceneTest, ADragOntoABuiltPerformerPlaysTheTrack) {
    SkipHints();
    const AlbumConfig& album = Album("album_lofi");
    GameplayController* gc = Build(album);
    camera = platform::Camera::main();
    for (const auto& p : gc->Characters()) performers.push_back(p.get());
    gc->Init(album);
    PlayScreen::Show();
    Step();
    ASSERT_EQ(Screen()->TrackButtons().size(), album.tracks.size());
    DragTrack(1, ToScreen(Performer(3)->transform()->position() + platform::Vec3{0, 1.5f, 0} +
                          Button(1)->dragItem->PivotOffset()));
    EXPECT_EQ(Performer(3)->Track(), &album.tracks[1]);
    EXPECT_TRUE(gc->metronome->IsTicking());
}

// Idle, the seven performers wear the album's own looks, not one default figure; a track
// dresses its performer as before, and clearing it brings the idle look back.
TEST_F(GameplaySceneTest, IdlePerformersWearTheAlbumsLooksEachItsOwn) {
    const AlbumConfig& album = Album("album_disco");
    GameplayController* gc = Build(album);
    gc->Init(album);
    std::set<std::string> looks;
    for (const auto& p : gc->Characters()) {
        ASSERT_TRUE(p->characterAnim && p->skeleton);
        EXPECT_EQ(p->GetState(), CharacterState::Idle);
        const std::string worn = p->characterAnim->defaultSkin.skin;
        EXPECT_FALSE(worn.empty());
        bool ofAlbum = false;
        for (const TrackConfig& t : album.tracks) ofAlbum = ofAlbum || t.skin == worn;
        EXPECT_TRUE(ofAlbum) << worn << " is no look of the album";
        looks.insert(worn);
    }
    EXPECT_EQ(looks.size(), gc->Characters().size()) << "each idle performer looks its own";
    PlayableCharacter* first = gc->Characters()[0].get();
    const std::string idleLook = first->characterAnim->defaultSkin.skin;
    first->SetTrack(album.tracks[5]);
    first->ClearTrack(false);
    EXPECT_EQ(first->characterAnim->defaultSkin.skin, idleLook);
}

TEST_F(GameplaySceneTest, ThePreloadHasAJobForTheSkeletonTheSoundsAndEachPictureTheAlbumShows) {
    const AlbumConfig& album = Album("album_haunted");
    auto jobs = app::PreloadGameplayScene(&album);
    // The skeleton, the sounds, the track icons, two cycling pictures and the Horror background.
    EXPECT_EQ(jobs.size(), 3 + album.stageBackgrounds.size() + 1);
    platform::SdlImageIo::Install();
    for (auto& job : jobs) job();  // here on the test's thread
    // Every track icon, lit and dimmed, on one shared page: the row draws in one batch.
    std::set<const platform::Texture*> pages;
    for (const TrackConfig& track : album.tracks)
        for (const std::string& icon : {track.iconOn, track.iconOff}) {
            platform::SpritePtr sprite = platform::Assets::LoadSprite(icon);
            ASSERT_TRUE(sprite) << icon;
            pages.insert(sprite->texture().get());
        }
    EXPECT_EQ(pages.size(), 1u);
    platform::Assets::SetDecoder(nullptr);
    platform::Assets::Clear();
    // Without an album only the performer skeleton is loaded.
    EXPECT_EQ(app::PreloadGameplayScene(nullptr).size(), 1u);
}

}  // namespace
}  // namespace lt::testing
