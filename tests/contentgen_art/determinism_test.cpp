// Same arguments, same bytes: every art function run twice into two folders writes identical
// files, and the performer does so also when its skins and sounds come in another order.
#include <functional>

#include "art_test_support.hpp"

namespace art_test {
namespace {

using Writer = std::function<std::vector<std::string>(const fs::path&)>;

// The skins and sounds are added without naming a folder: they gather in state shared by the whole
// process until FinishPerformer writes it out. Each run must therefore reach FinishPerformer, or
// its skins would still be there for the next one.
std::vector<std::string> Performer(const fs::path& out, bool reversed) {
    WritePerformer(out);
    std::vector<std::function<void()>> adds{
        [] { AddTrackSkin("lofi_beat", TrackKind::Beat, LofiStyle(), 0); },
        [] { AddTrackSkin("disco_vox", TrackKind::Voice, DiscoStyle(), 1); },
        [] {
            AddSoundAnimation(
                "vox", TrackKind::Voice,
                {{0.1, 0.4, 64, 0.9f, NoteRole::Vocal}, {0.9, 0.2, 62, 0.4f, NoteRole::Vocal}}, 2.0,
                120);
        },
        [] {
            // Four beats at 92 BPM: 60.0 / 92 * 4 is about 2.609 s, a length with no exact decimal
            // form.
            AddSoundAnimation("drums", TrackKind::Beat,
                              {{0, 0.1, 36, 1, NoteRole::Kick}, {0.5, 0.1, 38, 1, NoteRole::Snare}},
                              60.0 / 92 * 4, 92);
        },
    };
    // Reversing the whole list also puts the sounds before the skins: drums, vox, disco_vox,
    // lofi_beat.
    if (reversed) std::reverse(adds.begin(), adds.end());
    for (auto& add : adds) add();
    return FinishPerformer(out);
}

// The name ends up in folder names and in the GoogleTest parameter name, so it must be unique and
// made of letters, digits and underscores.
struct Case {
    const char* name;
    Writer write;
};

// Functions that return a single path are wrapped in a one-element vector to fit Writer.
const Case kCases[] = {
    {"performer", [](const fs::path& out) { return Performer(out, false); }},
    {"track_icons",
     [](const fs::path& out) {
         return WriteTrackIcons(out, "lofi_keys", TrackKind::Melody, LofiStyle(), 2);
     }},
    {"cover",
     [](const fs::path& out) {
         return std::vector<std::string>{WriteAlbumCover(out, DiscoStyle())};
     }},
    {"artist",
     [](const fs::path& out) {
         return std::vector<std::string>{WriteArtistPicture(out, LofiStyle())};
     }},
    {"stage", [](const fs::path& out) { return WriteStageBackgrounds(out, LofiStyle(), 2); }},
    {"special",
     [](const fs::path& out) {
         return std::vector<std::string>{WriteSpecialBackground(out, "NewYear")};
     }},
    {"ui_atlas", [](const fs::path& out) { return WriteUiAtlas(out); }},
    {"ads", [](const fs::path& out) { return WriteAdCreatives(out); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SameArgumentsSameBytes : public ::testing::TestWithParam<Case> {};

TEST_P(SameArgumentsSameBytes, TwoRunsWriteIdenticalFiles) {
    const Case& c = GetParam();
    // The prefixes must differ: both folders carry the same process id, so with equal names the
    // second constructor would wipe the first folder.
    ScratchDir first(std::string("det1_") + c.name), second(std::string("det2_") + c.name);
    const auto a = c.write(first.Path());
    const auto b = c.write(second.Path());
    // The names from the first run are used to open files in both folders, so the lists have to
    // match before the loop.
    ASSERT_EQ(a, b);
    // With an empty list the loop below would pass without comparing anything.
    ASSERT_FALSE(a.empty());
    for (const std::string& file : a) {
        const std::string bytes = ReadBytes(first.Path() / file);
        EXPECT_FALSE(bytes.empty()) << file;
        EXPECT_EQ(bytes, ReadBytes(second.Path() / file)) << file << " differs between two runs";
    }
}

INSTANTIATE_TEST_SUITE_P(Art, SameArgumentsSameBytes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Exact bytes are compared, so even a different order of members inside the JSON counts as a
// failure.
TEST(PerformerDeterminism, OrderOfAddingSkinsAndSoundsDoesNotChangeTheFile) {
    ScratchDir first("order1"), second("order2");
    const auto a = Performer(first.Path(), false);
    const auto b = Performer(second.Path(), true);
    ASSERT_EQ(a, b);
    EXPECT_EQ(ReadBytes(first.Path() / "characters/performer.json"),
              ReadBytes(second.Path() / "characters/performer.json"));
}

}  // namespace
}  // namespace art_test
