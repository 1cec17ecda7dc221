/*
 * Turns the members of one parsed JSON object into typed values, appending faults to the caller's
 * error list rather than stopping at the first. The Read overloads fetch through Member or Array,
 * where null means there is nothing to read, and assign the output only after the type check.
 * ForEachObject makes a child reader per element that shares the error list and extends the path.
 * The node and the list are held by reference, so both must outlive the reader.
 */
#include "content/json_field_reader.hpp"

#include <cmath>
#include <limits>

namespace lt {

JsonFieldReader::JsonFieldReader(std::string file, const nlohmann::json& node, std::string path,
                                 std::vector<ContentError>& errors)
    : _file(std::move(file)), _node(node), _path(std::move(path)), _errors(errors) {
    // A node that is no object is reported once here; Member then returns null for it, so later
    // reads leave their defaults silently.
    if (!_node.is_object()) _errors.push_back({_file, _path, "must be an object"});
}

// An empty path marks the root and an empty key the node itself; path "tracks[2]" with key "icon"
// gives "tracks[2].icon".
std::string JsonFieldReader::Field(const std::string& key) const {
    if (_path.empty()) return key;
    return key.empty() ? _path : _path + "." + key;
}

void JsonFieldReader::Error(const std::string& key, const std::string& message) const {
    _errors.push_back({_file, Field(key), message});
}

const nlohmann::json* JsonFieldReader::Member(const char* key) const {
    if (!_node.is_object()) return nullptr;
    auto it = _node.find(key);
    return it == _node.end() ? nullptr : &*it;
}

void JsonFieldReader::Read(const char* key, std::int32_t& out) const {
    const nlohmann::json* v = Member(key);
    if (!v) return;
    if (!v->is_number_integer()) return Error(key, "must be an integer");
    // Read wide first so the range check sees the real value: 3000000000 is reported, not wrapped.
    long long x = v->get<long long>();
    if (x < std::numeric_limits<std::int32_t>::min() ||
        x > std::numeric_limits<std::int32_t>::max())
        return Error(key, "is out of range");
    out = static_cast<std::int32_t>(x);
}

void JsonFieldReader::Read(const char* key, float& out) const {
    const nlohmann::json* v = Member(key);
    if (!v) return;
    if (!v->is_number()) return Error(key, "must be a number");
    out = v->get<float>();
}

void JsonFieldReader::Read(const char* key, bool& out) const {
    const nlohmann::json* v = Member(key);
    if (!v) return;
    if (!v->is_boolean()) return Error(key, "must be true or false");
    out = v->get<bool>();
}

void JsonFieldReader::Read(const char* key, std::string& out) const {
    const nlohmann::json* v = Member(key);
    if (!v) return;
    if (!v->is_string()) return Error(key, "must be a string");
    out = v->get<std::string>();
}

// Bad elements are reported and left out while the rest are kept: [1, "x", 3] gives {1, 3} and a
// fault at index 1, so later positions shift.
void JsonFieldReader::Read(const char* key, std::vector<std::int32_t>& out) const {
    const nlohmann::json* a = Array(key);
    if (!a) return;
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto& v = (*a)[i];
        if (!v.is_number_integer()) {
            Error(std::string(key) + "[" + std::to_string(i) + "]", "must be an integer");
            continue;
        }
        values.push_back(static_cast<std::int32_t>(v.get<long long>()));
    }
    // Replaces the default list whole, so an empty array empties it.
    out = std::move(values);
}

void JsonFieldReader::Read(const char* key, std::vector<std::string>& out) const {
    const nlohmann::json* a = Array(key);
    if (!a) return;
    std::vector<std::string> values;
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto& v = (*a)[i];
        if (!v.is_string()) {
            Error(std::string(key) + "[" + std::to_string(i) + "]", "must be a string");
            continue;
        }
        values.push_back(v.get<std::string>());
    }
    out = std::move(values);
}

void JsonFieldReader::Read(const char* key, platform::SoundEventId& out) const {
    const nlohmann::json* v = Member(key);
    if (!v) return;
    if (!v->is_string()) return Error(key, "must be a sound id of 32 hex digits");
    auto id = platform::SoundEventId::FromHex(v->get<std::string>());
    if (!id)
        return Error(key, "\"" + v->get<std::string>() + "\" is not a sound id of 32 hex digits");
    out = *id;
}

// Null covers both a missing member and a wrong type; the latter is already reported, so callers
// just return.
const nlohmann::json* JsonFieldReader::Array(const char* key) const {
    const nlohmann::json* v = Member(key);
    if (v && !v->is_array()) {
        Error(key, "must be an array");
        return nullptr;
    }
    return v;
}

const nlohmann::json* JsonFieldReader::Object(const char* key) const {
    const nlohmann::json* v = Member(key);
    if (v && !v->is_object()) {
        Error(key, "must be an object");
        return nullptr;
    }
    return v;
}

void JsonFieldReader::ForEachObject(
    const char* key, const std::function<void(const JsonFieldReader&, std::size_t)>& visit) const {
    const nlohmann::json* a = Array(key);
    if (!a) return;
    for (std::size_t i = 0; i < a->size(); ++i) {
        // The child's constructor reports an element that is no object, so the test below merely
        // skips it. The child lives for one pass; visit must not keep a reference to it.
        JsonFieldReader child(_file, (*a)[i],
                              Field(std::string(key) + "[" + std::to_string(i) + "]"), _errors);
        if (child.IsObject()) visit(child, i);
    }
}

}  // namespace lt
