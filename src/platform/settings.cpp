/*
 * Keeps one JSON tree in memory and answers typed lookups by dotted key. MergeFile reads and
 * parses a file and passes its object to Merge, which patches the tree, so later merges win. The
 * typed getters go through Lookup and return their fallback when the key is absent or holds
 * another type.
 */
#include "platform/settings.hpp"

#include "platform/bounded_file.hpp"
#include "platform/log.hpp"

namespace lt::platform {
namespace {

nlohmann::json& Root() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}

// Goes down one object per part, so "services.network.available" takes three steps. The pointer
// leads into the tree itself and must not be kept across a Merge or Reset.
const nlohmann::json* Lookup(const std::string& key) {
    const nlohmann::json* node = &Root();
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t dot = key.find('.', start);
        std::string part =
            key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
    return nullptr;
}

}  // namespace

bool Settings::MergeFile(const std::filesystem::path& path, bool required) {
    auto file = ReadBoundedFile(path, kMaxFileBytes);
    if (file.status == FileReadStatus::Missing && !required) return true;
    if (file.status != FileReadStatus::Ok) {
        Log::Error("Settings file " + file.error + "; ignored");
        return false;
    }
    try {
        // Malformed text throws here, before Merge, so a bad file leaves the current settings
        // untouched.
        nlohmann::json object = nlohmann::json::parse(file.text);
        if (!object.is_object()) {
            Log::Error("Settings file " + path.string() + " is not a JSON object; ignored");
            return false;
        }
        Merge(object);
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Settings file " + path.string() + " cannot be read: " + e.what());
        return false;
    }
}

// Merge patch rules apply: nested objects combine member by member, arrays and plain values are
// replaced whole, and a null removes the key.
void Settings::Merge(const nlohmann::json& object) {
    Root().merge_patch(object);
}

void Settings::Reset() {
    Root() = nlohmann::json::object();
}

bool Settings::Has(const std::string& key) {
    return Lookup(key) != nullptr;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    const auto* v = Lookup(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

double Settings::GetDouble(const std::string& key, double fallback) {
    const auto* v = Lookup(key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

// Fractions are cut, so 2.7 gives 2. A quoted "20" is a string and gives the fallback.
long long Settings::GetInt(const std::string& key, long long fallback) {
    const auto* v = Lookup(key);
    return v && v->is_number() ? v->get<long long>() : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    const auto* v = Lookup(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

nlohmann::json Settings::GetObject(const std::string& key) {
    const auto* v = Lookup(key);
    return v && v->is_object() ? *v : nlohmann::json::object();
}

}  // namespace lt::platform
