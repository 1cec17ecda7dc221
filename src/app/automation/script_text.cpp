/*
 * Parses a script of one JSON object per line into pairs of line number and value, stopping at the
 * first bad line with a path:line message.
 */
#include "app/automation/script_text.hpp"

#include <sstream>
#include <stdexcept>

namespace lt::app {

bool ParseScriptText(const std::string& text, const std::string& path,
                     std::vector<std::pair<int, nlohmann::json>>& lines, std::string* error) {
    // After a failure this still holds the lines before the bad one, so callers must go by the
    // return value.
    lines.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A NUL byte would hide the rest of the line from whoever reads it next.
        if (auto nul = line.find('\0'); nul != std::string::npos) {
            if (error)
                *error = path + ":" + std::to_string(number) + ": a NUL byte at column " +
                         std::to_string(nul + 1);
            return false;
        }
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            auto value = nlohmann::json::parse(line);
            // Thrown into the catch below, so valid JSON such as 5 or {} is reported like a syntax
            // error.
            if (!value.is_object() || value.empty()) throw std::runtime_error("not a JSON object");
            lines.emplace_back(number, std::move(value));
        } catch (const std::exception& e) {
            if (error)
                *error = path + ":" + std::to_string(number) + ": not a command: " + e.what();
            return false;
        }
    }
    return true;
}

}  // namespace lt::app
