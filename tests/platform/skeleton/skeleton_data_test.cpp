/*
 * Checks how skeleton JSON becomes shared, read-only data, and how bad input is reported. One test
 * reads the well-formed fixture, another breaks a copy of it in one place per case, and others
 * cover unreadable files and the shared cache. Loading reports failure through an empty result
 * plus an error text, so the tests check both. The last test runs generated content through
 * loading, posing and world transforms, and is skipped when that content has not been built.
 */
#include "platform/skeleton/skeleton_data.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/skeleton/skeleton.hpp"
#include "platform/skeleton/skeleton_fixture.hpp"

namespace lt::platform::skeleton {
namespace {

// Parses the file again on each call, so a caller may damage its copy without affecting the next
// case.
nlohmann::json FixtureJson() {
    std::ifstream in(testing::SkeletonFixturePath());
    return nlohmann::json::parse(in);
}

TEST(SkeletonDataTest, ReadsBonesSlotsInDrawOrderSkinsAndAnimations) {
    auto data = testing::LoadMiniSkeleton();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones.size(), 3u);
    // Parents are stored as indices into bones, with -1 marking the root. The refusal cases below
    // show that a parent must be listed before its children, which lets a single forward pass work
    // out world transforms.
    EXPECT_EQ(data->bones[0].parent, -1);
    EXPECT_EQ(data->bones[2].parent, data->FindBone("arm"));
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 90);

    ASSERT_EQ(data->slots.size(), 2u);
    EXPECT_EQ(data->slots[0].name, "body") << "slots are sorted by their draw order";
    EXPECT_EQ(data->slots[1].attachment, "fist");
    EXPECT_EQ(data->slots[0].color, (Color{1, 0.5f, 0.5f, 1}));

    EXPECT_EQ(data->defaultSkin, "default");
    const SkinData* red = data->FindSkin("red");
    ASSERT_TRUE(red);
    // The atlas path is made absolute on loading, so using it later does not depend on the working
    // directory.
    EXPECT_TRUE(red->atlas.is_absolute());
    EXPECT_EQ(red->atlas.filename(), "mini_red.png");
    EXPECT_TRUE(data->FindSkin("default")->Find(data->FindSlot("hand"), "open"));
    // Skins need not offer the same attachments: "open" exists for the hand in the default skin
    // but not in the red one.
    EXPECT_FALSE(red->Find(data->FindSlot("hand"), "open"));

    ASSERT_TRUE(data->FindAnimation("linear"));
    EXPECT_FLOAT_EQ(data->FindAnimation("linear")->duration, 2);
    EXPECT_TRUE(data->FindAnimation("linear")->loop);
    EXPECT_FALSE(data->FindAnimation("missing"));
}

TEST(SkeletonDataTest, RefusesBrokenFilesNamingTheMember) {
    // fault is a piece of the expected message, usually the path of the offending member; breakIt
    // makes the edit that should provoke it.
    struct Case {
        const char* fault;
        std::function<void(nlohmann::json&)> breakIt;
    };
    const Case cases[] = {
        {"skeleton.format", [](auto& j) { j["skeleton"]["format"] = "spine"; }},
        {"skeleton.version", [](auto& j) { j["skeleton"]["version"] = 2; }},
        {"bones[1]: parent \"nope\"", [](auto& j) { j["bones"][1]["parent"] = "nope"; }},
        {"bones[1]: parent \"hand\"",
         [](auto& j) { j["bones"][1]["parent"] = "hand"; }},  // child before parent
        {"bones[2]: a second bone", [](auto& j) { j["bones"][2]["name"] = "arm"; }},
        {"slots[0]: no such bone", [](auto& j) { j["slots"][0]["bone"] = "leg"; }},
        {"skins.red.attachments.tail: no such slot",
         [](auto& j) { j["skins"]["red"]["attachments"]["tail"] = nlohmann::json::object(); }},
        {"skins.default.attachments.body.body: the region lies outside",
         [](auto& j) { j["skins"]["default"]["attachments"]["body"]["body"]["w"] = 40; }},
        {"skeleton.defaultSkin", [](auto& j) { j["skeleton"]["defaultSkin"] = "blue"; }},
        {"animations.linear.bones.leg: no such bone",
         [](auto& j) { j["animations"]["linear"]["bones"]["leg"] = nlohmann::json::object(); }},
        {"animations.stepped.bones.arm.rotate[1]: keys are not sorted",
         [](auto& j) {
             // Key 1 at 0 now comes before key 0 at 0.7, and the message names the second key,
             // where the order breaks.
             j["animations"]["stepped"]["bones"]["arm"]["rotate"][1]["time"] = 0;
             j["animations"]["stepped"]["bones"]["arm"]["rotate"][0]["time"] = 0.7;
         }},
        {"animations.bezier.bones.arm.rotate[0]: \"curve\"",
         [](auto& j) {
             j["animations"]["bezier"]["bones"]["arm"]["rotate"][0]["curve"] = "smooth";
         }},
        {"animations.bezier.bones.arm.rotate[0]: the bezier",
         [](auto& j) {
             // The first control point's x is 1.5. Along the time axis it has to stay within 0 to
             // 1, or the curve could give several values for one moment.
             j["animations"]["bezier"]["bones"]["arm"]["rotate"][0]["curve"] = {1.5, 0, 0.5, 1};
         }},
        {"animations.slots.slots.hand.attachment[0]: missing \"name\"",
         [](auto& j) { j["animations"]["slots"]["slots"]["hand"]["attachment"][0].erase("name"); }},
        {"animations.stepped: \"duration\" must be positive",
         [](auto& j) { j["animations"]["stepped"]["duration"] = 0; }},
        {"animations.stepped.bones.arm.rotate[1]: \"time\" is after",
         [](auto& j) { j["animations"]["stepped"]["bones"]["arm"]["rotate"][1]["time"] = 3; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the damage of earlier cases out, so the error can come
        // only from this edit.
        nlohmann::json j = FixtureJson();
        c.breakIt(j);
        std::string error;
        EXPECT_FALSE(SkeletonData::FromJson(j, "/content/characters", "broken.json", &error))
            << c.fault;
        EXPECT_NE(error.find(c.fault), std::string::npos)
            << "expected \"" << c.fault << "\" in: " << error;
        // The file name passed to FromJson must appear too, since the member path alone would not
        // tell which file to mend.
        EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
    }
}

TEST(SkeletonDataTest, UnreadableFilesAreReportedNotThrown) {
    std::string error;
    EXPECT_FALSE(SkeletonData::Load("/nonexistent/performer.json", &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    const std::string notJson = ::testing::TempDir() + "/not_a_skeleton.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it. The text stops inside an array, so it cannot parse.
    std::ofstream(notJson) << "{\"bones\": [";
    EXPECT_FALSE(SkeletonData::Load(notJson, &error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
}

TEST(SkeletonDataTest, SharedLoadsParseAFileOnce) {
    // The cache outlives a single test, so it is emptied to make the first load below a real one.
    SkeletonData::ClearSharedCache();
    std::string error;
    auto first = SkeletonData::LoadShared(testing::SkeletonFixturePath(), &error);
    auto second = SkeletonData::LoadShared(testing::SkeletonFixturePath(), &error);
    ASSERT_TRUE(first);
    // This compares pointers, not contents: both callers must hold the same object.
    EXPECT_EQ(first, second);
    EXPECT_FALSE(SkeletonData::LoadShared("/nonexistent/performer.json", &error));
}

}  // namespace
}  // namespace lt::platform::skeleton

namespace lt::platform::skeleton {
namespace {

// The performer the content generator writes: it must load, and every animation must pose it.
TEST(SkeletonDataTest, GeneratedPerformerLoadsAndEveryAnimationPosesIt) {
    const std::filesystem::path file =
        std::filesystem::path(LT_CONTENT_DIR) / "characters/performer.json";
    if (!std::filesystem::exists(file))
        GTEST_SKIP() << "no generated content at " << file << " (build the content target)";
    std::string error;
    auto data = SkeletonData::Load(file, &error);
    ASSERT_TRUE(data) << error;
    ASSERT_TRUE(data->FindSkin(data->defaultSkin));
    EXPECT_TRUE(data->FindAnimation("idle"));
    for (const auto& [name, skin] : data->skins)
        EXPECT_TRUE(std::filesystem::exists(skin.atlas)) << skin.atlas;
    Skeleton skeleton(data);
    for (const auto& [name, animation] : data->animations) {
        // Without this reset, bones that an animation does not touch would keep the previous
        // animation's pose.
        skeleton.SetToSetupPose();
        // Half the duration is a time inside the animation, applied at full weight. Apply changes
        // the bones' local values, so the world transforms must be updated before they are read
        // below.
        animation.Apply(skeleton, animation.duration * 0.5f, 1);
        skeleton.UpdateWorldTransform();
        for (const Bone& bone : skeleton.bones()) {
            const Vec2 p = bone.world.Apply({0, 0});
            // Catches NaN and infinity, which spread from a bone to its children. It does not
            // judge whether the pose looks right.
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << name << " " << bone.data->name;
        }
    }
}

}  // namespace
}  // namespace lt::platform::skeleton
