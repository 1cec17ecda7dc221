/*
 * Builds stages with StageBuilder and inspects the object graph that comes out. One test uses the
 * generated content and checks that performers stand in order and share one metronome with their
 * schedulers; the other points the skeleton at a file that does not exist and checks that the
 * stage is still usable.
 */
#include "music/stage_builder.hpp"

#include <gtest/gtest.h>

#include "content/config_manager.hpp"
#include "music/character_anim.hpp"
#include "music/character_control_panel.hpp"
#include "music/stage_world.hpp"
#include "music/track_scheduler.hpp"
#include "platform/object_path.hpp"
#include "platform/render/animator.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/ui/slider.hpp"

namespace lt {
namespace {

class StageBuilderTest : public testing::StageWorld {};

TEST_F(StageBuilderTest, BuildsTheContentsPerformersInStageOrderWiredToOneClock) {
    const ContentDatabase* content = ConfigManager::Instance()->Database();
    ASSERT_TRUE(content) << "the generated content loads";
    // This reference hides the fixture's own album member, so the stage is built from the
    // generated content, not from the small test album.
    const AlbumConfig& album = content->Albums().albumConfigs.front();
    const StageSettings settings = StageSettings::FromContent(*content);
    EXPECT_EQ(settings.performerCount, 7);
    Stage built = StageBuilder::Build(settings, &album);

    ASSERT_EQ(built.characters.size(), 7u);
    EXPECT_EQ(built.metronome->Album(), &album);
    ASSERT_TRUE(built.camera);
    EXPECT_EQ(platform::Camera::main(), built.camera);
    // Starts far to the left so that the first performer passes the strict comparison as well.
    float lastX = -1e9f;
    for (std::size_t i = 0; i < built.characters.size(); ++i) {
        PlayableCharacter* p = built.characters[i];
        SCOPED_TRACE("performer " + std::to_string(i));
        EXPECT_EQ(p->gameObject()->name(), "Performer");
        EXPECT_EQ(p->stageIndex, static_cast<int>(i));
        EXPECT_GT(p->transform()->position().x, lastX) << "left to right in stage order";
        lastX = p->transform()->position().x;
        EXPECT_EQ(p->beatClock.get(), built.metronome);
        EXPECT_EQ(p->scheduler->metronome.get(), built.metronome);
        // Asserted rather than expected, because the next lines dereference the skeleton and would
        // crash on null.
        ASSERT_TRUE(p->skeleton && p->skeleton->Skeleton());
        EXPECT_EQ(p->skeleton->Skeleton()->skin()->name, settings.defaultSkin);
        EXPECT_EQ(p->characterAnim->skeleton.get(), p->skeleton.get());
        EXPECT_EQ(p->characterAnim->idleAnims, settings.idleAnims);
        EXPECT_TRUE(p->animator && p->animator->runtimeAnimatorController);
        EXPECT_TRUE(p->shadow && p->highlight && p->sortingGroup);
        for (const char* button : {"MuteButton", "SoloButton", "ClearButton"})
            EXPECT_TRUE(p->controlPanel->root->transform()->Find(button)) << button;
        EXPECT_FALSE(p->scheduler->slider->gameObject()->activeSelf());
    }
    // Automation reaches performers by path.
    EXPECT_EQ(platform::ObjectPath::Find("**/Performer[3]"), built.characters[3]->gameObject());
}

// A failed load leaves a performer whose skeleton component exists but holds no skeleton data.
// Init and ten frames of updates must get by without it, so code that touches the skeleton needs a
// null check.
TEST_F(StageBuilderTest, AMissingSkeletonStillBuildsTheStage) {
    // Created before Build so that it catches the messages logged while the stage is built.
    platform::LogCapture log;
    StageSettings settings = testing::MiniStageSettings(2);
    settings.performerSkeleton = "/nonexistent/performer.json";
    Stage built = StageBuilder::Build(settings, album.get());
    ASSERT_EQ(built.characters.size(), 2u);
    EXPECT_FALSE(built.characters[0]->skeleton->Skeleton());
    EXPECT_FALSE(log.Lines().empty());
    built.characters[0]->Init();  // idles without a skeleton
    Step(10);
}

}  // namespace
}  // namespace lt
