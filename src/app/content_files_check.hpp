#pragma once
// The deep half of --validate-content: every sound sample decodes and every picture loads.
// (The record checks in content/ only see that the files are there.)
#include <filesystem>
#include <vector>

#include "content/content_error.hpp"

namespace lt::app {

std::vector<ContentError> CheckContentFiles(const std::filesystem::path& dir);

}  // namespace lt::app
