#pragma once
// Reads members of one JSON object of a content file. A missing member leaves the default, an
// extra member is ignored, a member of the wrong type is reported (file and field) and leaves
// the default, so one pass reports every fault of a file.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/content_error.hpp"
#include "foundation/serialized_dictionary.hpp"
#include "platform/audio/sound_event_id.hpp"

namespace lt {

class JsonFieldReader {
public:
    JsonFieldReader(std::string file, const nlohmann::json& node, std::string path,
                    std::vector<ContentError>& errors);

    bool IsObject() const { return _node.is_object(); }
    void Error(const std::string& key, const std::string& message) const;
    std::string Field(const std::string& key) const;
    const std::string& File() const { return _file; }

    void Read(const char* key, std::int32_t& out) const;
    void Read(const char* key, float& out) const;
    void Read(const char* key, bool& out) const;
    void Read(const char* key, std::string& out) const;
    void Read(const char* key, std::vector<std::int32_t>& out) const;
    void Read(const char* key, std::vector<std::string>& out) const;
    void Read(const char* key, platform::SoundEventId& out) const;
    // An enumeration by name or number, with the parser of its type.
    template <typename E>
    void ReadEnum(const char* key, E& out, std::optional<E> (*parse)(std::string_view)) const {
        const nlohmann::json* v = Member(key);
        if (!v) return;
        std::string text = v->is_string()           ? v->get<std::string>()
                           : v->is_number_integer() ? std::to_string(v->get<long long>())
                                                    : "";
        if (auto e = text.empty() ? std::nullopt : parse(text))
            out = *e;
        else
            Error(key, "is not a known value");
    }

    // Arrays and objects: null when missing; reported and null when of the wrong type.
    const nlohmann::json* Array(const char* key) const;
    const nlohmann::json* Object(const char* key) const;
    // Each element of an array member that is an object, with its index in the field path.
    void ForEachObject(const char* key,
                       const std::function<void(const JsonFieldReader&, std::size_t)>& visit) const;

    // A serialized table stored as {"keyData": [...], "valueData": [...]} (or a plain object).
    // `parseKey` and `parseValue` return false for a value of the wrong type.
    template <typename K, typename V>
    void ReadTable(const char* key, SerializedDictionary<K, V>& out,
                   const std::function<bool(const nlohmann::json&, K&)>& parseKey,
                   const std::function<bool(const nlohmann::json&, V&)>& parseValue) const;

private:
    const nlohmann::json* Member(const char* key) const;

    std::string _file;
    const nlohmann::json& _node;
    std::string _path;
    std::vector<ContentError>& _errors;
};

template <typename K, typename V>
void JsonFieldReader::ReadTable(
    const char* key, SerializedDictionary<K, V>& out,
    const std::function<bool(const nlohmann::json&, K&)>& parseKey,
    const std::function<bool(const nlohmann::json&, V&)>& parseValue) const {
    const nlohmann::json* table = Member(key);
    if (!table) return;
    if (!table->is_object()) {
        Error(key, "must be an object");
        return;
    }
    std::vector<K> keys;
    std::vector<V> values;
    const std::string base = key;
    if (table->contains("keyData") || table->contains("valueData")) {
        const auto& kd =
            table->contains("keyData") ? table->at("keyData") : nlohmann::json::array();
        const auto& vd =
            table->contains("valueData") ? table->at("valueData") : nlohmann::json::array();
        if (!kd.is_array()) return Error(base + ".keyData", "must be an array");
        if (!vd.is_array()) return Error(base + ".valueData", "must be an array");
        for (std::size_t i = 0; i < kd.size(); ++i) {
            K k{};
            if (!parseKey(kd[i], k))
                Error(base + ".keyData[" + std::to_string(i) + "]", "is not a valid key");
            keys.push_back(k);
        }
        for (std::size_t i = 0; i < vd.size(); ++i) {
            V v{};
            if (!parseValue(vd[i], v))
                Error(base + ".valueData[" + std::to_string(i) + "]", "is not a valid value");
            values.push_back(v);
        }
    } else {
        for (const auto& [name, value] : table->items()) {
            K k{};
            V v{};
            if (!parseKey(nlohmann::json(name), k)) Error(base + "." + name, "is not a valid key");
            if (!parseValue(value, v)) Error(base + "." + name, "is not a valid value");
            keys.push_back(k);
            values.push_back(v);
        }
    }
    out.SetStoredLists(std::move(keys), std::move(values));
    out.OnAfterDeserialize();
}

}  // namespace lt
