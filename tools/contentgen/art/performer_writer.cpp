// The performer's skeleton file: the default skin and the base animations, plus every track skin
// and sound animation added before FinishPerformer. Add* and Finish* are called one at a time by
// the generator; the registry is still locked so that a stray parallel call cannot corrupt it.
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "art.hpp"
#include "names.hpp"
#include "performer_animations.hpp"
#include "performer_look.hpp"
#include "rig.hpp"
#include "skin_atlas.hpp"

namespace contentgen::art {

namespace {

// Output paths are built from this folder and the page name, so it must stay the folder part of
// kSkeletonFile.
constexpr const char* kSkeletonDir = "characters";
constexpr const char* kSkeletonFile = "characters/performer.json";
// Reserved for the built-in look. Track skins carry the prefix "track_" and so cannot take this
// name.
constexpr const char* kDefaultSkin = "default";

// What has been added since the last successful FinishPerformer. The mutex guards both maps, and
// their sorting by name makes the output independent of the order of the Add calls.
struct Registry {
    std::mutex mutex;
    std::map<std::string, PerformerLook> skins;        // skin name -> look
    std::map<std::string, Animation> soundAnimations;  // animation name -> animation
};

Registry& State() {
    static Registry registry;
    return registry;
}

// Rejects an empty name here, since the prefix added by the callers would hide it. Names that
// FileSafe turns into the same text share one registry entry, and the later one replaces the
// earlier.
std::string Sanitize(const std::string& name, const char* what) {
    if (name.empty()) throw std::invalid_argument(std::string("an empty ") + what);
    return FileSafe(name);
}

std::string PageOf(const std::string& skin) {
    return "skins/" + skin + ".png";
}

// Paints every skin's atlas page, on a few threads (each page is independent).
std::map<std::string, Skin> PaintSkins(const std::map<std::string, PerformerLook>& looks,
                                       const std::filesystem::path& out) {
    // The jobs point into `looks`, which stays alive and unchanged until the threads are joined.
    std::vector<std::pair<std::string, const PerformerLook*>> jobs;
    for (const auto& [name, look] : looks) jobs.emplace_back(name, &look);
    std::vector<Skin> results(jobs.size());
    std::vector<std::exception_ptr> errors(jobs.size());
    // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of one
    // worker.
    const unsigned workers =
        std::max(1u, std::min<unsigned>(4, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            // Each worker takes every workers-th job: with 4 workers and 10 jobs, worker 1 paints
            // 1, 5 and 9. No index is shared and the vectors never grow, so results and errors
            // need no lock.
            for (size_t i = w; i < jobs.size(); i += workers) {
                try {
                    results[i] =
                        WriteSkinAtlas(*jobs[i].second, out, kSkeletonDir, PageOf(jobs[i].first));
                } catch (...) {
                    // An exception leaving a thread would end the program, so it is stored for the
                    // calling thread.
                    errors[i] = std::current_exception();
                }
            }
        });
    }
    // All threads must be joined before anything is rethrown, as destroying a running one ends the
    // program. The remaining pages are thus still attempted after a failure, and the first error
    // in name order is reported.
    for (std::thread& t : threads) t.join();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
    std::map<std::string, Skin> skins;
    for (size_t i = 0; i < jobs.size(); ++i) skins[jobs[i].first] = std::move(results[i]);
    return skins;
}

std::vector<std::string> Write(const std::filesystem::path& out,
                               const std::map<std::string, PerformerLook>& looks,
                               const std::map<std::string, Animation>& soundAnimations) {
    std::map<std::string, PerformerLook> all = looks;
    all[kDefaultSkin] = DefaultLook();
    SkeletonData data;
    data.bones = rig::Bones();
    data.slots = rig::Slots();
    // Painting comes before the JSON file is opened, so a failing page leaves an existing skeleton
    // file untouched.
    data.skins = PaintSkins(all, out);
    data.animations = BaseAnimations();
    // A sound animation with the name of a base animation would replace it.
    for (const auto& [name, animation] : soundAnimations) data.animations[name] = animation;

    const std::filesystem::path file = out / kSkeletonFile;
    std::filesystem::create_directories(file.parent_path());
    {
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        stream << ToJson(data).dump() << '\n';
        if (!stream) throw std::runtime_error("cannot write " + file.string());
    }
    // The returned paths are relative to `out`: the skeleton first, then one page per skin in name
    // order.
    std::vector<std::string> written{kSkeletonFile};
    for (const auto& [name, skin] : data.skins)
        written.push_back(std::string(kSkeletonDir) + "/" + skin.atlas);
    return written;
}

}  // namespace

std::vector<std::string> WritePerformer(const std::filesystem::path& out) {
    Registry& r = State();
    std::lock_guard lock(r.mutex);
    // Writes only the default skin and the base animations. Registered entries are neither used
    // nor cleared, so a later FinishPerformer still has them.
    return Write(out, {}, {});
}

std::string AddTrackSkin(const std::string& trackId, TrackKind kind, const AlbumStyle& style,
                         int variant) {
    const std::string name = "track_" + Sanitize(trackId, "track id");
    Registry& r = State();
    std::lock_guard lock(r.mutex);
    // Adding the same track again replaces its look.
    r.skins[name] = TrackLook(trackId, kind, style, variant);
    return name;
}

std::string AddSoundAnimation(const std::string& soundName, TrackKind kind,
                              const std::vector<NoteEvent>& notes, double length, double bpm) {
    const std::string name = "sound_" + Sanitize(soundName, "sound name");
    // Built before the lock is taken, so the registry is held only for the insertion.
    Animation animation = SoundAnimation(kind, notes, length, bpm);
    Registry& r = State();
    std::lock_guard lock(r.mutex);
    r.soundAnimations[name] = std::move(animation);
    return name;
}

std::vector<std::string> FinishPerformer(const std::filesystem::path& out) {
    Registry& r = State();
    std::lock_guard lock(r.mutex);
    // If writing throws, the clearing below is not reached and the entries stay registered for
    // another attempt.
    std::vector<std::string> written = Write(out, r.skins, r.soundAnimations);
    // A finished performer starts the next one afresh.
    r.skins.clear();
    r.soundAnimations.clear();
    return written;
}

std::string TrackIdleAnimation(TrackKind kind) {
    return KindIdleName(kind);
}

}  // namespace contentgen::art
