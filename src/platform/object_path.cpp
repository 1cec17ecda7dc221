/*
 * Splits a path into segments, then walks the scene trees one segment at a time. The context list
 * holds the objects reached so far, and each segment replaces it with the matching children, or
 * with whole subtrees for "**". Objects that are inactive or marked for destruction are skipped
 * together with everything below them. PathOf goes the other way, from an object up to its root.
 */
#include "platform/object_path.hpp"

#include <algorithm>
#include <charconv>

#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/transform.hpp"

namespace lt::platform {
namespace {

struct Segment {
    bool anyDepth = false;
    std::string name;
    int index = -1;  // -1: every match
};

bool ParseSegment(std::string_view text, Segment& out, std::string* error) {
    if (text == "**") {
        out.anyDepth = true;
        return true;
    }
    auto open = text.find('[');
    if (open == std::string_view::npos) {
        out.name = std::string(text);
        // The comma expression stores the message and yields false, so an empty name fails with or
        // without an `error` pointer.
        return !out.name.empty() || (error && (*error = "empty name in path", false));
    }
    // A '[' was found, so the text is not empty and back() is valid. A step needs a name before
    // its bracket.
    if (text.back() != ']' || open == 0) {
        if (error) *error = "malformed step '" + std::string(text) + "'";
        return false;
    }
    out.name = std::string(text.substr(0, open));
    // "TrackButton[2]" has 14 characters with '[' at 11, which leaves 14 - 11 - 2 = 1 digit.
    auto digits = text.substr(open + 1, text.size() - open - 2);
    int value = -1;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the brackets: "[]", "[2x]" and "[-1]" are all refused.
    if (ec != std::errc{} || ptr != digits.data() + digits.size() || value < 0) {
        if (error) *error = "bad index in step '" + std::string(text) + "'";
        return false;
    }
    out.index = value;
    return true;
}

std::vector<GameObject*> Roots() {
    std::vector<GameObject*> roots;
    // Roots of the active scene come before the persistent ones, which decides what an index at
    // the first step counts.
    for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
        if (scene)
            for (GameObject* go : scene->rootObjects())
                if (!go->IsDestroyRequested() && go->activeSelf()) roots.push_back(go);
    return roots;
}

// Parents come before their children. `go` itself is not tested, so callers pass only objects that
// already passed the filter.
void AddSelfAndDescendants(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) {
        GameObject* c = child->gameObject();
        if (!c->IsDestroyRequested() && c->activeSelf()) AddSelfAndDescendants(c, out);
    }
}

// Keeps the first occurrence and the order, so an index does not count one object twice.
void Dedupe(std::vector<GameObject*>& list) {
    std::vector<GameObject*> seen;
    seen.reserve(list.size());
    for (GameObject* go : list)
        if (std::find(seen.begin(), seen.end(), go) == seen.end()) seen.push_back(go);
    list.swap(seen);
}

}  // namespace

std::vector<GameObject*> ObjectPath::FindAll(std::string_view path, std::string* error) {
    std::vector<Segment> segments;
    std::size_t start = 0;
    // `<=` lets a trailing slash produce an empty last segment, so "A/" is refused just like
    // "A//B".
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        auto part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        Segment seg;
        if (!ParseSegment(part, seg, error)) return {};
        segments.push_back(std::move(seg));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (segments.empty()) {
        if (error) *error = "empty path";
        return {};
    }

    // `context` holds the objects whose children the next step looks at; nullptr stands for
    // the scenes themselves (their roots are its children).
    std::vector<GameObject*> context = {nullptr};
    for (const Segment& seg : segments) {
        std::vector<GameObject*> next;
        if (seg.anyDepth) {
            for (GameObject* go : context) {
                if (!go) {
                    next.push_back(nullptr);
                    for (GameObject* root : Roots()) AddSelfAndDescendants(root, next);
                } else {
                    AddSelfAndDescendants(go, next);
                }
            }
            Dedupe(next);
            context.swap(next);
            continue;
        }
        for (GameObject* go : context) {
            std::vector<GameObject*> children;
            if (!go)
                children = Roots();
            else
                for (Transform* t : go->transform()->children()) {
                    GameObject* c = t->gameObject();
                    if (!c->IsDestroyRequested() && c->activeSelf()) children.push_back(c);
                }
            for (GameObject* c : children)
                if (c->name() == seg.name) next.push_back(c);
        }
        Dedupe(next);
        // The index counts across all parents of this step, not within each one. If two Rows hold
        // one Button each, "Row/Button[1]" is the second Row's Button. An index past the end gives
        // no match and no error.
        if (seg.index >= 0) {
            if (seg.index < static_cast<int>(next.size()))
                next = {next[static_cast<std::size_t>(seg.index)]};
            else
                next.clear();
        }
        context.swap(next);
    }
    // A path that ends in "**" still carries the scene marker, which is no object.
    std::erase(context, nullptr);
    return context;
}

GameObject* ObjectPath::Find(std::string_view path, std::string* error) {
    auto all = FindAll(path, error);
    // Null stands for both no match and a malformed path; only the latter sets `error`.
    return all.empty() ? nullptr : all.front();
}

std::string ObjectPath::PathOf(const GameObject* object) {
    std::string path;
    // Builds the text from the leaf upwards. No indexes are written, so siblings of the same name
    // share a path; a null object gives an empty string.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace lt::platform
