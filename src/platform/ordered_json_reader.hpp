#pragma once
// Reads JSON into an insertion-ordered tree in time linear in the text. The library's ordered
// object looks every new member up by linear search, so a map of n members took n^2 steps to
// read; here each object keeps a hash index of its members while it is being read.
// A member named twice keeps its first place and its last value, as the library does.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace lt::platform {

// The text, or none with `error` set when it is not JSON.
std::optional<nlohmann::ordered_json> ReadOrderedJson(std::string_view text,
                                                      std::string* error = nullptr);

// Appends a member known to be new, without the library's linear search.
void AppendNewMember(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value);

}  // namespace lt::platform
