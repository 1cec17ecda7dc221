#pragma once
// `contentgen campaigns`: plans every album's campaign from the sources (no audio is rendered)
// and writes a table and one chart per album, so that the campaigns can be compared.
#include <filesystem>

namespace contentgen {

int RunCampaignDocs(const std::filesystem::path& sources, const std::filesystem::path& docs);

}  // namespace contentgen
