// A sound's animation follows its own notes: sampled at the notes and between them, the mouth
// opens on sung notes, the head nods on kicks, the hands rise with the pitch, the torso sways on
// effects.
#include <cmath>

#include "art/performer_animations.hpp"
#include "art/rig.hpp"
#include "art/skeleton_data.hpp"
#include "art_test_support.hpp"

namespace art_test {
namespace {

// Returns the attachment shown at time t. An animation without a mouth timeline makes at() throw,
// which GoogleTest reports as a failure, so the timeline cannot go missing unnoticed.
std::optional<std::string> Mouth(const Animation& a, double t) {
    return Sample(a.slots.at("mouth").attachment, t, std::nullopt);
}
// Reads the first component of the head's translation: 0 is the rest position and a nod makes it
// negative.
double HeadNod(const Animation& a, double t) {
    return Sample(a.bones.at("head").translate, t, {0, 0})[0];
}

// An empty optional equals neither string, so a hidden mouth counts as not open.
bool IsOpen(const std::optional<std::string>& m) {
    return m == "mouth_open" || m == "mouth_wide";
}

// The notes last from 0.5 to 0.8, 1.5 to 2.3 and 3.0 to 3.1, so their middles are 0.65, 1.9 and
// 3.05. The other sample times lie well inside the gaps, which leaves the mouth time to close.
TEST(SoundAnimation, MouthOpensOnSungNotesAndClosesBetweenThem) {
    const std::vector<NoteEvent> notes{{0.5, 0.3, 64, 0.5f, NoteRole::Vocal},
                                       {1.5, 0.8, 67, 0.9f, NoteRole::Vocal},
                                       {3.0, 0.1, 60, 0.3f, NoteRole::Vocal}};
    const Animation a = SoundAnimation(TrackKind::Voice, notes, 4.0, 120);
    EXPECT_FALSE(IsOpen(Mouth(a, 0.2)));  // before the first note
    for (const NoteEvent& n : notes)
        EXPECT_TRUE(IsOpen(Mouth(a, n.start + n.duration / 2))) << n.start;
    EXPECT_FALSE(IsOpen(Mouth(a, 1.1)));  // between notes
    EXPECT_FALSE(IsOpen(Mouth(a, 2.6)));
    EXPECT_FALSE(IsOpen(Mouth(a, 3.6)));  // after the last
    // Louder and longer notes open it wide; a short soft one only a little.
    EXPECT_EQ(Mouth(a, 1.9), "mouth_wide");
    // This note lasts 0.1 s at velocity 0.3, against 0.8 s at 0.9 for the wide one.
    EXPECT_EQ(Mouth(a, 3.05), "mouth_open");
}

// At 120 BPM a beat takes 0.5 s; even beats are kicks and odd ones snares. Each nod must be more
// than 4 units deep 0.04 s after its hit and almost gone after 0.4 s, which is 0.1 s before the
// next hit.
TEST(SoundAnimation, HeadNodsOnKicksAndSnaresAndRestsBetweenThem) {
    std::vector<NoteEvent> notes;
    for (int beat = 0; beat < 8; ++beat)
        notes.push_back({beat * 0.5, 0.1, beat % 2 ? 38 : 36, 1.0f,
                         beat % 2 ? NoteRole::Snare : NoteRole::Kick});
    notes.push_back({0.25, 0.05, 42, 1.0f, NoteRole::HiHat});  // hats do not move the head
    const Animation a = SoundAnimation(TrackKind::Beat, notes, 4.0, 120);
    for (int beat = 0; beat < 8; ++beat) {
        const double t = beat * 0.5;
        EXPECT_LT(HeadNod(a, t + 0.04), -4.0) << "no nod at " << t;
        EXPECT_NEAR(HeadNod(a, t + 0.4), 0.0, 0.2) << "still nodding at " << t + 0.4;
    }
    const Animation quiet =
        SoundAnimation(TrackKind::Beat, {{0.25, 0.05, 42, 1.0f, NoteRole::HiHat}}, 2.0, 120);
    // Samples 0.04 s after the hat at 0.25, the same delay at which a kick shows a clear nod.
    EXPECT_NEAR(HeadNod(quiet, 0.29), 0.0, 1e-9);
}

TEST(SoundAnimation, HandsRiseHigherForHigherNotes) {
    // The bones alone are enough for posing; no slots, skins or page are needed to find where a
    // hand is.
    SkeletonData rigOnly;
    rigOnly.bones = rig::Bones();
    // Poses the whole rig, so movement inherited from parent bones counts too, and takes element 5
    // of the hand's transform as its height.
    auto handHeight = [&](const Animation& a, double t, const char* hand) {
        return PoseBones(rigOnly, &a, t).at(hand)[5];
    };
    for (TrackKind kind : {TrackKind::Effect, TrackKind::Melody, TrackKind::Voice}) {
        // Low (55) and high (79) notes alternate every half second. The sample at 0.3 falls into
        // the first, low note and the one at 0.8 into the second, high note; the margin of 5 units
        // rules out a barely visible difference.
        const std::vector<NoteEvent> notes{{0.0, 0.4, 55, 0.8f, NoteRole::Melody},
                                           {0.5, 0.4, 79, 0.8f, NoteRole::Melody},
                                           {1.0, 0.4, 55, 0.8f, NoteRole::Melody},
                                           {1.5, 0.4, 79, 0.8f, NoteRole::Melody}};
        const Animation a = SoundAnimation(kind, notes, 2.0, 120);
        // Effects alternate hands; the others lead with the left.
        const char* highHand = kind == TrackKind::Effect ? "hand_r" : "hand_l";
        const char* lowHand = "hand_l";
        EXPECT_GT(handHeight(a, 0.8, highHand), handHeight(a, 0.3, lowHand) + 5)
            << static_cast<int>(kind);
    }
}

TEST(SoundAnimation, TorsoSwaysOnEffects) {
    const Animation a =
        SoundAnimation(TrackKind::Effect, {{1.0, 1.0, 60, 1.0f, NoteRole::Effect}}, 3.0, 120);
    const auto& sway = a.bones.at("torso").rotate;
    EXPECT_NEAR(Sample(sway, 0.5, 0.0), 0.0, 1e-9);
    EXPECT_GT(std::abs(Sample(sway, 1.3, 0.0)), 4.0);
    EXPECT_NEAR(Sample(sway, 3.0, 0.0), 0.0, 1e-9);
}

// Each note breaks the range 0 to 3 in its own way: one runs on to 9.0, one starts at 2.9 and ends
// at 3.9, one starts after the end at 3.5, and one lies wholly before the start.
TEST(SoundAnimation, KeysStayInsideTheSoundAndTimelinesEndOnItsLength) {
    const std::vector<NoteEvent> notes{{0.0, 9.0, 60, 1, NoteRole::Vocal},
                                       {2.9, 1.0, 36, 1, NoteRole::Kick},
                                       {3.5, 0.2, 36, 1, NoteRole::Kick},
                                       {-1.0, 0.5, 60, 1, NoteRole::Melody}};
    const double length = 3.0;
    const Animation a = SoundAnimation(TrackKind::Beat, notes, length, 140);
    EXPECT_EQ(a.duration, length);
    for (const auto& [bone, tl] : a.bones) {
        // Translate and scale share a key type and fit into one list; rotate has another and is
        // handled below. Where these timelines have keys, the last must sit exactly on the length.
        for (const auto* keys : {&tl.translate, &tl.scale}) {
            if (!keys->empty()) {
                EXPECT_EQ(keys->back().time, length)
                    << bone << " does not come back to rest at the end";
            }
        }
        if (!tl.rotate.empty()) {
            // A rotation may end earlier, because sampling after the last key keeps its value.
            EXPECT_LE(tl.rotate.back().time, length) << bone;
        }
    }
}

TEST(Curve, InterpolatesLinearSteppedAndBezierKeys) {
    // The curve of a key shapes the stretch up to the next key. Half way from (0, 0) to (2, 10)
    // gives 5, and times outside the keys take the nearest key's value.
    const std::vector<ScalarKey> linear{{0, 0, Curve::Linear()}, {2, 10, Curve::Linear()}};
    EXPECT_DOUBLE_EQ(Sample(linear, 1, -1), 5);
    EXPECT_DOUBLE_EQ(Sample(linear, -1, -1), 0);  // before the first key
    EXPECT_DOUBLE_EQ(Sample(linear, 5, -1), 10);  // after the last
    // Without keys the fallback is returned. It is -1 here, outside the range 0 to 10, so it
    // cannot be mistaken for a sampled value.
    EXPECT_DOUBLE_EQ(Sample(std::vector<ScalarKey>{}, 1, -1), -1);
    const std::vector<ScalarKey> stepped{{0, 0, Curve::Stepped()}, {2, 10, Curve::Linear()}};
    // A stepped key holds its value until the next key's time and then jumps, without any
    // blending.
    EXPECT_DOUBLE_EQ(Sample(stepped, 1.99, -1), 0);
    EXPECT_DOUBLE_EQ(Sample(stepped, 2, -1), 10);
    const std::vector<ScalarKey> eased{{0, 0, Curve::EaseInOut()}, {2, 10, Curve::Linear()}};
    EXPECT_NEAR(Sample(eased, 1, -1), 5, 1e-6);  // symmetric ease: half way at half time
    // A straight line would give exactly 2 at 0.4 and 8 at 1.6, so these two limits tell the ease
    // from linear keys.
    EXPECT_LT(Sample(eased, 0.4, -1), 2.0);      // slow start
    EXPECT_GT(Sample(eased, 1.6, -1), 8.0);      // slow end
}

TEST(Curve, AnimationsSurviveTheFileFormat) {
    const Animation a =
        SoundAnimation(TrackKind::Voice, {{0.5, 0.3, 64, 0.9f, NoteRole::Vocal}}, 2.0, 100);
    // Goes through the dumped text and not only the JSON object, so the way numbers are printed is
    // covered as well.
    const Animation back = AnimationFromJson(nlohmann::json::parse(ToJson(a).dump()));
    EXPECT_EQ(back.duration, a.duration);
    EXPECT_EQ(Mouth(back, 0.6), Mouth(a, 0.6));
    // The rotation may differ by up to 0.001 after the round trip, while the duration above has to
    // match exactly.
    EXPECT_NEAR(Sample(back.bones.at("head").rotate, 0.55, 0),
                Sample(a.bones.at("head").rotate, 0.55, 0), 1e-3);
    // The second key, at 0.2, lies before the first at 0.5: a reader must refuse unsorted keys,
    // not sort them silently.
    EXPECT_THROW(
        AnimationFromJson(nlohmann::json::parse(
            R"({"duration": 1, "bones": {"head": {"rotate": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 2}]}}})")),
        std::runtime_error);
    // The duration is required, even when there are no bones to animate.
    EXPECT_THROW(AnimationFromJson(nlohmann::json::parse(R"({"bones": {}})")), std::runtime_error);
}

}  // namespace
}  // namespace art_test
