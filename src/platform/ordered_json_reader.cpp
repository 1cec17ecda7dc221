/*
 * Builds an ordered JSON tree from the library's parser events. ReadOrderedJson starts the parse,
 * and Builder receives each value, key and bracket in text order. A stack of open containers tells
 * Place where the next value belongs; the root is the value that arrives while the stack is empty.
 */
#include "platform/ordered_json_reader.hpp"

#include <unordered_map>
#include <vector>

namespace lt::platform {
namespace {

using Json = nlohmann::ordered_json;
using Members = std::vector<std::pair<const std::string, Json>>;

// The library's ordered object derives from a vector of pairs. Working on that vector skips the
// key search in the object's own insert functions. get_ref throws if the value is not an object.
Members& MembersOf(Json& object) {
    return static_cast<Members&>(object.get_ref<Json::object_t&>());
}

class Builder {
public:
    explicit Builder(Json& root) : _root(root) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool v) { return Put(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)); }
    bool number_float(Json::number_float_t v, const std::string&) { return Put(Json(v)); }
    bool string(std::string& v) { return Put(Json(std::move(v))); }
    bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) {
        Json* object = Place(Json::object());
        // Pushed only after Place has stored the container, since Place puts values into the top
        // of the stack.
        _stack.push_back({object, {}, {}});
        return true;
    }
    bool key(std::string& k) {
        // Kept until the member's value arrives in Place.
        _stack.back().pendingKey = std::move(k);
        return true;
    }
    bool end_object() {
        _stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Json* array = Place(Json::array());
        _stack.push_back({array, {}, {}});
        return true;
    }
    bool end_array() {
        _stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        _error = e.what();
        // False stops the parser, and sax_parse then returns false.
        return false;
    }

    const std::string& error() const { return _error; }

private:
    struct Level {
        // Points into the parent's storage. It stays valid because a parent gets no new element
        // while its child is open.
        Json* node;
        std::string pendingKey;
        std::unordered_map<std::string, std::size_t> index;  // objects only
    };

    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }

    // Stores `value` where the reader stands and returns where it now lives.
    Json* Place(Json value) {
        if (_stack.empty()) {
            _root = std::move(value);
            return &_root;
        }
        Level& level = _stack.back();
        if (level.node->is_array()) {
            level.node->get_ref<Json::array_t&>().push_back(std::move(value));
            return &level.node->get_ref<Json::array_t&>().back();
        }
        Members& members = MembersOf(*level.node);
        // The index holds positions, not pointers, because the vector may move as it grows. For
        // {"a":1,"b":2,"a":3} the second "a" is found at position 0 and its value replaced, giving
        // a = 3, b = 2.
        auto [it, added] = level.index.try_emplace(level.pendingKey, members.size());
        if (!added) {
            members[it->second].second = std::move(value);
            return &members[it->second].second;
        }
        // try_emplace copied the key into the index, so it can be moved from here.
        members.emplace_back(std::move(level.pendingKey), std::move(value));
        return &members.back().second;
    }

    Json& _root;
    std::vector<Level> _stack;
    std::string _error;
};

}  // namespace

std::optional<Json> ReadOrderedJson(std::string_view text, std::string* error) {
    Json root;
    Builder builder(root);
    bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        if (error) *error = builder.error().empty() ? "not JSON" : builder.error();
        return std::nullopt;
    }
    return root;
}

// The caller must be sure the key is absent; a repeated one would be stored twice.
void AppendNewMember(Json& object, std::string key, Json value) {
    MembersOf(object).emplace_back(std::move(key), std::move(value));
}

}  // namespace lt::platform
