// The skeleton file as the game's runtime will read it: every name it uses resolves, every region
// lies on its page, every timeline is sorted and inside its animation, and the requested
// animations and skins are there with the right lengths and kind accessories.
#include <set>

#include "art_test_support.hpp"

namespace art_test {
namespace {

// Holds the values of one note in the order in which Notes hands them to NoteEvent; start and
// duration are in seconds.
struct Note {
    double start, duration;
    int pitch;
    float velocity;
    NoteRole role;
};

// Keeps the notes in the order written, without sorting them, so a test can pass on notes that are
// out of time order.
std::vector<NoteEvent> Notes(std::initializer_list<Note> list) {
    std::vector<NoteEvent> out;
    for (const Note& n : list) out.push_back({n.start, n.duration, n.pitch, n.velocity, n.role});
    return out;
}

// Builds one performer for the whole suite and lets the tests inspect the parsed result. The
// members are static because GoogleTest creates a new fixture object per test. The tests share
// them, so a test must not change the JSON or the lists.
class SkeletonFile : public ::testing::Test {
protected:
    // The order matters: WritePerformer begins, the skins and sounds are added, FinishPerformer
    // writes the file, and only then can it be read.
    static void SetUpTestSuite() {
        // Held by pointer so that the folder is removed when the suite ends, not at the
        // destruction of static objects.
        dir = new ScratchDir("skeleton");
        WritePerformer(dir->Path());
        // The position in this list matters: TrackSkinsCarryTheirKindsAccessories refers to the
        // skins by index 0 to 3.
        skins.push_back(AddTrackSkin("lofi_beat", TrackKind::Beat, LofiStyle(), 0));
        // The space and the exclamation mark test how ids are cleaned; the resulting name is
        // checked as track_lofi_fx_.
        skins.push_back(AddTrackSkin("lofi fx!", TrackKind::Effect, LofiStyle(), 1));
        skins.push_back(AddTrackSkin("disco_keys", TrackKind::Melody, DiscoStyle(), 1));
        skins.push_back(AddTrackSkin("disco_vox", TrackKind::Voice, DiscoStyle(), 0));
        // The hi-hat at 0.25 comes after the snare at 0.5, so the generator receives unsorted
        // notes and must still write sorted keys.
        const auto drums = Notes({{0, 0.1, 36, 1, NoteRole::Kick},
                                  {0.5, 0.1, 38, 0.8f, NoteRole::Snare},
                                  {0.25, 0.05, 42, 0.5f, NoteRole::HiHat},
                                  {1.0, 0.1, 36, 1, NoteRole::Kick}});
        // A beat lasts 60.0 / 96 = 0.625 s, so the eight beats make 5 s.
        lengths["drums"] = 60.0 / 96 * 8;  // two bars at 96 BPM, not a round number of seconds
        // The returned name is stored under the same short key as the length, which lets the
        // length test pair the two maps.
        anims["drums"] =
            AddSoundAnimation("lofi/drums 1", TrackKind::Beat, drums, lengths["drums"], 96);
        const auto vox =
            Notes({{0.2, 0.6, 67, 0.9f, NoteRole::Vocal}, {1.5, 0.2, 64, 0.4f, NoteRole::Vocal}});
        lengths["vox"] = 4;
        anims["vox"] = AddSoundAnimation("disco/vox", TrackKind::Voice, vox, lengths["vox"], 120);
        // A note running past the end and one after it: both must stay inside the animation.
        const auto keys = Notes({{0.0, 0.5, 60, 0.7f, NoteRole::Chord},
                                 {1.9, 3.0, 72, 0.7f, NoteRole::Melody},
                                 {2.5, 0.5, 74, 0.7f, NoteRole::Melody}});
        // With a length of 2 the second note would end at 1.9 + 3.0 = 4.9, and the third starts
        // only at 2.5.
        lengths["keys"] = 2;
        anims["keys"] =
            AddSoundAnimation("disco/keys", TrackKind::Melody, keys, lengths["keys"], 120);
        const auto fx =
            Notes({{0.1, 1.0, 60, 1, NoteRole::Effect}, {1.1, 0.5, 60, 0.5f, NoteRole::Effect}});
        // The first note ends at 0.1 + 1.0 = 1.1, exactly where the second begins. Keys for that
        // end and that start could fall on the same time, which the strictly increasing check
        // would reject.
        lengths["fx"] = 2;
        anims["fx"] = AddSoundAnimation("lofi/fx", TrackKind::Effect, fx, lengths["fx"], 120);
        written = FinishPerformer(dir->Path());
        file = dir->Path() / "characters/performer.json";
        json = ReadJson(file);
    }
    // Deleting the object also deletes the folder on disk, so the files are available until the
    // last test of the suite is done.
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }

    static inline ScratchDir* dir = nullptr;
    static inline std::vector<std::string> skins, written;
    static inline std::map<std::string, std::string> anims;
    static inline std::map<std::string, double> lengths;
    static inline fs::path file;
    static inline nlohmann::json json;

    // Collects the names for lookups. A set hides duplicates, so uniqueness is checked separately
    // in BonesFormOneTreeWithParentsFirst.
    std::set<std::string> Bones() const {
        std::set<std::string> out;
        for (const auto& b : json["bones"]) out.insert(b["name"].get<std::string>());
        return out;
    }
    // The same for slots; SlotsNameBonesAndSetupAttachmentsThatSkinsProvide is the test that looks
    // for duplicates.
    std::set<std::string> Slots() const {
        std::set<std::string> out;
        for (const auto& s : json["slots"]) out.insert(s["name"].get<std::string>());
        return out;
    }
};

// The returned list must be complete, because a caller relies on it to know which files belong to
// the performer. Beyond existing on disk, each atlas named by a skin has to appear in it.
TEST_F(SkeletonFile, ListsEveryFileItWroteAndTheyExist) {
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), "characters/performer.json");
    for (const std::string& path : written) EXPECT_TRUE(fs::exists(dir->Path() / path)) << path;
    // A skin stores its atlas relative to the skeleton file, while the returned paths start at the
    // output folder, hence the added "characters/".
    for (const auto& [name, skin] : json["skins"].items())
        EXPECT_NE(std::find(written.begin(), written.end(),
                            "characters/" + skin["atlas"].get<std::string>()),
                  written.end())
            << name;
}

// With parents first, a reader can place the bones in one pass, since the parent's transform is
// ready when a child needs it. The set holds the names read so far, so a parent that appears later
// in the list is not found and the test fails.
TEST_F(SkeletonFile, BonesFormOneTreeWithParentsFirst) {
    std::set<std::string> seen;
    int roots = 0;
    for (const auto& b : json["bones"]) {
        const std::string name = b["name"];
        EXPECT_TRUE(seen.insert(name).second) << "duplicate bone " << name;
        if (!b.contains("parent")) {
            // The root is the one bone without a parent. It is counted and skips the checks below,
            // which are for child bones.
            ++roots;
            continue;
        }
        EXPECT_TRUE(seen.count(b["parent"].get<std::string>()))
            << name << " comes before its parent";
        for (const char* member : {"x", "y", "rotation", "scaleX", "scaleY", "length"})
            EXPECT_TRUE(b[member].is_number()) << name << "." << member;
    }
    EXPECT_EQ(roots, 1);
}

// Checks each slot against the rest of the file: its bone exists, its order equals its position in
// the list, its colour has four components, and its setup attachment can be found in at least one
// skin.
TEST_F(SkeletonFile, SlotsNameBonesAndSetupAttachmentsThatSkinsProvide) {
    const auto bones = Bones();
    size_t index = 0;
    std::set<std::string> names;
    for (const auto& s : json["slots"]) {
        const std::string name = s["name"];
        EXPECT_TRUE(names.insert(name).second) << "duplicate slot " << name;
        EXPECT_TRUE(bones.count(s["bone"].get<std::string>())) << name;
        // The orders have to run 0, 1, 2 and so on without gaps, so sorting by order and reading
        // the list from the start give the same sequence.
        EXPECT_EQ(s["order"], index++) << name;
        ASSERT_EQ(s["color"].size(), 4u) << name;
        // A null attachment means that the slot starts out empty, so there is nothing to look for
        // in the skins.
        if (s["attachment"].is_null()) continue;
        // A slot may be empty in one skin (no hat), but its setup attachment is someone's.
        bool provided = false;
        // One skin is enough, and the result stays true once found. Each contains call comes
        // before its lookup because operator[] does not report a missing key.
        for (const auto& [skin, data] : json["skins"].items())
            provided = provided ||
                       (data["attachments"].contains(name) &&
                        data["attachments"][name].contains(s["attachment"].get<std::string>()));
        EXPECT_TRUE(provided) << name << " shows " << s["attachment"] << " which no skin has";
    }
    // The body itself is in every skin.
    for (const char* slot :
         {"shadow", "head", "torso", "eyes", "mouth", "brows", "hair", "hand_l", "hand_r"})
        EXPECT_TRUE(json["skins"]["default"]["attachments"].contains(slot)) << slot;
}

// Opens the real page of each skin and compares it with the numbers in the JSON, so a region that
// was recorded wrongly or never painted is noticed.
TEST_F(SkeletonFile, EverySkinRegionLiesInsideItsAtlasPage) {
    const auto slots = Slots();
    for (const auto& [skinName, skin] : json["skins"].items()) {
        // The atlas name is relative to the folder of the skeleton file, not to the scratch
        // folder.
        const Png page = ReadPng(file.parent_path() / skin["atlas"].get<std::string>());
        EXPECT_EQ(page.width, skin["atlasWidth"]) << skinName;
        EXPECT_EQ(page.height, skin["atlasHeight"]) << skinName;
        for (const auto& [slot, list] : skin["attachments"].items()) {
            EXPECT_TRUE(slots.count(slot)) << skinName << " has an unknown slot " << slot;
            for (const auto& [att, r] : list.items()) {
                const int x = r["x"], y = r["y"], w = r["w"], h = r["h"];
                // Touching the edge is allowed: on a page 256 wide, x = 192 with w = 64 gives
                // exactly 256 and passes, while x = 193 does not.
                EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= page.width &&
                            y + h <= page.height)
                    << skinName << "/" << slot << "/" << att;
                ASSERT_EQ(r["pivot"].size(), 2u);
                ASSERT_EQ(r["offset"].size(), 2u);
                // Something is drawn in the region: it is not an empty cut.
                bool opaque = false;
                // Both loops stop at the first pixel with some alpha, so only an empty region is
                // scanned in full.
                for (int yy = y; yy < y + h && !opaque; ++yy)
                    for (int xx = x; xx < x + w && !opaque; ++xx)
                        opaque = (page.At(xx, yy) >> 24) > 0;
                EXPECT_TRUE(opaque) << skinName << "/" << slot << "/" << att;
            }
        }
    }
}

// Goes through every animation in the file, idles and fidgets as well as sounds, and puts each
// timeline it finds through the same key checks.
TEST_F(SkeletonFile, TimelinesNameExistingBonesAndSlotsWithSortedKeysInsideTheDuration) {
    const auto bones = Bones();
    const auto slots = Slots();
    // Attachment names used by animations are looked up in the default skin, so a name that exists
    // only in a track skin is refused.
    const auto& defaults = json["skins"]["default"]["attachments"];
    for (const auto& [name, a] : json["animations"].items()) {
        const double duration = a["duration"];
        ASSERT_GT(duration, 0) << name;
        // A failed ASSERT inside the lambda leaves only the lambda, so the remaining timelines are
        // still checked.
        auto checkKeys = [&](const nlohmann::json& keys, const std::string& where) {
            ASSERT_TRUE(keys.is_array() && !keys.empty()) << where;
            // Starting below zero allows a first key at time 0; starting at 0 would make the
            // strict comparison reject it.
            double last = -1;
            for (const auto& k : keys) {
                const double t = k["time"];
                EXPECT_GT(t, last) << where << " keys not strictly increasing";
                EXPECT_GE(t, 0) << where;
                EXPECT_LE(t, duration) << where;
                last = t;
                // The curve is optional. When present it is one of two names, "linear" or
                // "stepped", or an array of four values for an eased curve.
                if (k.contains("curve")) {
                    const auto& c = k["curve"];
                    EXPECT_TRUE((c.is_string() && (c == "linear" || c == "stepped")) ||
                                (c.is_array() && c.size() == 4))
                        << where;
                }
            }
        };
        for (const auto& [bone, tl] : a["bones"].items()) {
            EXPECT_TRUE(bones.count(bone)) << name << " animates an unknown bone " << bone;
            // A bone need not have all three timelines; the ones it lacks are skipped.
            for (const char* kind : {"rotate", "translate", "scale"})
                if (tl.contains(kind)) checkKeys(tl[kind], name + "." + bone + "." + kind);
        }
        for (const auto& [slot, tl] : a["slots"].items()) {
            EXPECT_TRUE(slots.count(slot)) << name << " animates an unknown slot " << slot;
            if (tl.contains("attachment")) {
                checkKeys(tl["attachment"], name + "." + slot + ".attachment");
                for (const auto& k : tl["attachment"]) {
                    // A null name hides the slot from that key on and refers to no attachment.
                    if (!k["name"].is_null()) {
                        EXPECT_TRUE(defaults[slot].contains(k["name"].get<std::string>()))
                            << name << " shows " << k["name"];
                    }
                }
            }
            if (tl.contains("color")) checkKeys(tl["color"], name + "." + slot + ".color");
        }
    }
}

// The three plain names are matched exactly, including the capital letters in "Active" and
// "Deactive". Fidgets are counted by their prefix, so new ones can be added without touching the
// test.
TEST_F(SkeletonFile, HoldsTheIdleFidgetsEnterLeaveAndKindIdles) {
    const auto& a = json["animations"];
    for (const char* name : {"idle", "Active", "Deactive"}) EXPECT_TRUE(a.contains(name)) << name;
    int fidgets = 0;
    // rfind with position 0 only tries the start of the string, so "fidget_wave" counts and a name
    // with "fidget_" further in does not.
    for (const auto& [name, anim] : a.items())
        if (name.rfind("fidget_", 0) == 0) ++fidgets;
    EXPECT_GE(fidgets, 3);
    for (TrackKind kind :
         {TrackKind::Beat, TrackKind::Effect, TrackKind::Melody, TrackKind::Voice}) {
        // The name comes from the same function that callers use, so the test holds even if the
        // naming of the idles changes.
        const std::string idle = TrackIdleAnimation(kind);
        ASSERT_TRUE(a.contains(idle)) << idle;
        EXPECT_TRUE(a[idle]["loop"].get<bool>()) << idle;
    }
    EXPECT_TRUE(a["idle"]["loop"].get<bool>());
}

// The doubles are compared exactly, without a tolerance: the length has to pass through the JSON
// text unchanged. Unlike the idles, a sound animation must not be marked as looping.
TEST_F(SkeletonFile, SoundAnimationsLastExactlyTheSoundsLength) {
    for (const auto& [key, name] : anims) {
        ASSERT_TRUE(json["animations"].contains(name)) << name;
        EXPECT_EQ(json["animations"][name]["duration"].get<double>(), lengths[key]) << name;
        EXPECT_FALSE(json["animations"][name]["loop"].get<bool>()) << name;
    }
}

// Looks for each kind's accessories in its skin by slot name, and then for the body parts in the
// same skin. These must be in the track skin itself; having them in the default skin is not
// enough.
TEST_F(SkeletonFile, TrackSkinsCarryTheirKindsAccessories) {
    const auto& all = json["skins"];
    // skins: Beat, Effect, Melody, Voice (in the order added).
    struct Expect {
        // An index into the skins list filled by SetUpTestSuite, where 0 is Beat, 1 Effect, 2
        // Melody and 3 Voice.
        size_t skin;
        std::vector<std::string> slots;
    } expected[] = {{0, {"prop_l", "prop_r", "headwear"}},
                    {1, {"glow", "headwear", "prop_r"}},
                    {2, {"prop_body", "headwear"}},
                    {3, {"prop_r"}}};
    for (const Expect& e : expected) {
        ASSERT_TRUE(all.contains(skins[e.skin])) << skins[e.skin];
        const auto& atts = all[skins[e.skin]]["attachments"];
        for (const std::string& slot : e.slots)
            EXPECT_TRUE(atts.contains(slot)) << skins[e.skin] << " lacks " << slot;
        for (const char* body : {"head", "torso", "hand_l", "hand_r", "leg_l", "foot_r"})
            EXPECT_TRUE(atts.contains(body)) << skins[e.skin] << " lacks " << body;
        // Sound animations change the mouth by attachment name, so a track skin has to offer every
        // one of these shapes.
        for (const char* mouth : {"mouth_closed", "mouth_open", "mouth_wide", "mouth_smile"})
            EXPECT_TRUE(atts["mouth"].contains(mouth)) << skins[e.skin];
    }
    // The default skin belongs to no track kind, so the instrument slot that the Melody skin fills
    // has to be absent from it.
    EXPECT_FALSE(all["default"]["attachments"].contains("prop_body"));
    EXPECT_EQ(skins[1], "track_lofi_fx_");  // ids are made safe for file names
}

// The suite's own FinishPerformer call has already run, so the shared state should be empty.
// Finishing again without adding anything must give a file with a single skin: the four track
// skins and the sound animations may not carry over.
TEST_F(SkeletonFile, FinishingStartsTheNextPerformerAfresh) {
    ScratchDir next("skeleton_next");
    FinishPerformer(next.Path());
    const auto j = ReadJson(next.Path() / "characters/performer.json");
    EXPECT_EQ(j["skins"].size(), 1u);
    EXPECT_FALSE(j["animations"].contains(anims["vox"]));
}

// Each call has exactly one bad argument, so the exception can be traced to it. A length must be
// above zero, and so must the tempo, as a beat lasts 60 / tempo seconds.
TEST(SoundAnimationInput, RejectsLengthsTempiAndNotesThatAreNotNumbers) {
    const std::vector<NoteEvent> ok{{0, 0.1, 60, 1, NoteRole::Vocal}};
    EXPECT_THROW(AddSoundAnimation("a", TrackKind::Voice, ok, 0, 120), std::invalid_argument);
    EXPECT_THROW(AddSoundAnimation("a", TrackKind::Voice, ok, -1, 120), std::invalid_argument);
    EXPECT_THROW(AddSoundAnimation("a", TrackKind::Voice, ok, 2, 0), std::invalid_argument);
    // NaN makes every ordering comparison false, so a test such as "start < 0" would let it
    // through; it needs a check of its own.
    const std::vector<NoteEvent> bad{{std::nan(""), 0.1, 60, 1, NoteRole::Vocal}};
    EXPECT_THROW(AddSoundAnimation("a", TrackKind::Voice, bad, 2, 120), std::invalid_argument);
    // An empty id leaves nothing to name the animation or the skin after, so both functions refuse
    // it.
    EXPECT_THROW(AddSoundAnimation("", TrackKind::Voice, ok, 2, 120), std::invalid_argument);
    EXPECT_THROW(AddTrackSkin("", TrackKind::Voice, LofiStyle(), 0), std::invalid_argument);
}

}  // namespace
}  // namespace art_test
