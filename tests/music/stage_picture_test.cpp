// The stage drawn headless with the generated content: dressed performers mid-animation, and a
// short sequence of one performer moving with its own notes. The pictures are checked for what
// a player would see (performers drawn, dressed ones unlike idle ones, the performer moving) and
// written to $LT_STAGE_PICTURES (the docs/ pictures are made that way), else to a temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "content/config_manager.hpp"
#include "music/stage_world.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/graphics_device.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sdl/sdl_display.hpp"
#include "platform/sdl/sdl_image_io.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/ui/render_pipeline.hpp"

namespace lt {
namespace {

using platform::PixelImage;

constexpr int kWidth = 800, kHeight = 450;

// Mean absolute difference per channel of two same-sized regions.
double Difference(const PixelImage& a, const PixelImage& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

PixelImage Crop(const PixelImage& from, int x, int y, int w, int h) {
    PixelImage out(w, h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const int sx = std::clamp(x + col, 0, from.width - 1),
                      sy = std::clamp(y + row, 0, from.height - 1);
            std::copy_n(from.At(sx, sy), 4, out.At(col, row));
        }
    return out;
}

class StagePictureTest : public testing::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        std::string error;
        platform::SdlDisplayOptions options;
        options.headless = true;
        options.width = kWidth;
        options.height = kHeight;
        display = platform::SdlDisplay::Open(options, &error);
        ASSERT_TRUE(display) << error;
        platform::GraphicsDevice::Set(&display->renderer());
        const char* env = std::getenv("LT_STAGE_PICTURES");
        outDir = env && *env ? std::filesystem::path(env) : dir;
        platform::Assets::Clear();  // pictures that failed before the decoder was there
    }
    void TearDown() override {
        platform::GraphicsDevice::Set(nullptr);
        StageWorld::TearDown();
        display.reset();
    }
    PixelImage Shoot() {
        platform::RenderPipeline::RenderFrame();
        PixelImage frame;
        EXPECT_TRUE(display->renderer().ReadPixels(frame));
        return frame;
    }
    void Save(const PixelImage& image, const std::string& name) {
        std::string error;
        EXPECT_TRUE(platform::SdlImageIo::SavePng(image, outDir / name, error)) << error;
    }
    // A performer's box on screen (pixels from the top left), feet at the bottom.
    platform::Rect PerformerBox(int i) {
        const platform::Vec2 feet =
            ScreenOf(stage.characters[static_cast<std::size_t>(i)]->transform()->position());
        const float w = 0.14f * kWidth, h = 0.44f * kHeight;
        return {feet.x - w / 2, static_cast<float>(kHeight) - feet.y - h + 0.02f * kHeight, w, h};
    }
    PixelImage CropPerformer(const PixelImage& frame, int i) {
        const platform::Rect r = PerformerBox(i);
        return Crop(frame, static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                    static_cast<int>(r.height));
    }

    std::unique_ptr<platform::SdlDisplay> display;
    std::filesystem::path outDir;
};

TEST_F(StagePictureTest, DressedPerformersMidAnimationAndOnePerformerMovingWithItsNotes) {
    const ContentDatabase* content = ConfigManager::Instance()->Database();
    ASSERT_TRUE(content);
    const AlbumConfig& album = content->Albums().albumConfigs.front();
    ASSERT_GE(album.tracks.size(), 4u);
    platform::SceneManager::LoadScene(3);  // silent: no audio facade, the pictures are the point
    stage = StageBuilder::Build(StageSettings::FromContent(*content), &album);
    DriveLikeAController();
    hooks.push_back(platform::Engine::AddHook(platform::Engine::Phase::AfterUpdate, [] {
        platform::TweenManager::Update(platform::Time::deltaTime(),
                                       platform::Time::unscaledDeltaTime());
    }));
    Step(30);
    const PixelImage empty = Shoot();

    // One track of each kind on performers 1, 2, 4 and 5; performer 4 is muted (grey).
    std::vector<const TrackConfig*> picked;
    for (TrackKind kind : {TrackKind::Beat, TrackKind::Melody, TrackKind::Voice, TrackKind::Effect})
        for (const TrackConfig& t : album.tracks)
            if (t.kind == kind) {
                picked.push_back(&t);
                break;
            }
    ASSERT_EQ(picked.size(), 4u);
    const int seats[] = {1, 2, 4, 5};
    for (std::size_t i = 0; i < picked.size(); ++i) {
        stage.characters[static_cast<std::size_t>(seats[i])]->SetTrack(*picked[i]);
        Step(20);
    }
    stage.characters[4]->SetState(CharacterState::Muted);
    stage.characters[5]->SetHighlight(true);  // as while a track button is dragged over it
    Step(100);
    const PixelImage dressed = Shoot();
    Save(dressed, "stage_performers.png");

    for (int i : seats)
        EXPECT_GT(Difference(CropPerformer(dressed, i), CropPerformer(empty, i)), 3.0)
            << "performer " << i << " wears its track";
    // Idle performers are drawn too: hiding one changes its part of the picture.
    stage.characters[3]->skeleton->SetEnabled(false);
    EXPECT_GT(Difference(CropPerformer(Shoot(), 3), CropPerformer(dressed, 3)), 3.0)
        << "idle performer 3 is drawn";
    stage.characters[3]->skeleton->SetEnabled(true);

    // The singer (voice track, performer 4 unmuted) over one of its sounds, a frame every 0.1 s.
    stage.characters[4]->SetState(CharacterState::Playing);
    stage.characters[5]->SetHighlight(false);
    // From the start of one of its sounds' animations.
    platform::SkeletonAnimation* singer = stage.characters[4]->skeleton.get();
    auto soundAnimationJustStarted = [singer] {
        const auto* entry = singer->AnimationState()->GetCurrent(0);
        return entry && entry->animation->name.rfind("sound_", 0) == 0 && entry->trackTime < 0.05f;
    };
    for (int frame = 0; frame < 600 && !soundAnimationJustStarted(); ++frame) Step();
    ASSERT_TRUE(soundAnimationJustStarted()) << "the singer's sound comes round within 10 s";
    std::vector<PixelImage> sequence;
    const platform::Rect box = PerformerBox(4);
    for (int shot = 0; shot < 8; ++shot) {
        sequence.push_back(CropPerformer(Shoot(), 4));
        Step(6);
    }
    PixelImage strip(static_cast<int>(box.width) * static_cast<int>(sequence.size()),
                     static_cast<int>(box.height));
    for (std::size_t k = 0; k < sequence.size(); ++k)
        for (int row = 0; row < sequence[k].height; ++row)
            std::copy_n(sequence[k].At(0, row), sequence[k].width * 4,
                        strip.At(static_cast<int>(k) * sequence[k].width, row));
    Save(strip, "performer_moving.png");
    int moved = 0;
    for (std::size_t k = 1; k < sequence.size(); ++k)
        moved += Difference(sequence[k], sequence[k - 1]) > 0.2 ? 1 : 0;
    EXPECT_GE(moved, 5) << "the performer moves from frame to frame";
}

}  // namespace
}  // namespace lt
