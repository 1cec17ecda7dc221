#pragma once
// The rules the game relies on, checked on a content folder; every fault names its file and
// field. `looptroupe --validate-content [DIR]` prints these; the loader refuses content with any.
#include <filesystem>
#include <vector>

#include "content/content_error.hpp"

namespace lt {

class ContentDatabase;

// Parses the folder and checks every rule; empty means the content is good.
std::vector<ContentError> ValidateContent(const std::filesystem::path& dir);

// The rule checks on records that parsed (also run by ContentDatabase::Load).
std::vector<ContentError> ValidateDatabase(const ContentDatabase& db);

}  // namespace lt
