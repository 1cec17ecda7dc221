#pragma once
// The text of an automation script: JSON Lines, one command object per line; blank lines are
// skipped. Kept apart from the runner so that it can be checked on its own (and fuzzed).
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace lt::app {

// The commands with their line numbers, or false with `error` naming `path`:line and what is
// wrong (not JSON, not an object, a NUL byte).
bool ParseScriptText(const std::string& text, const std::string& path,
                     std::vector<std::pair<int, nlohmann::json>>& lines, std::string* error);

}  // namespace lt::app
