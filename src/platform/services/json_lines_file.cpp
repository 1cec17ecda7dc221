#include "platform/services/json_lines_file.hpp"

#include <fstream>
#include <mutex>

#include "platform/log.hpp"
#include "platform/paths.hpp"

namespace lt::platform {
namespace {
std::mutex g_writeMutex;
}  // namespace

std::filesystem::path JsonLinesFile::Path() const {
    return Paths::DataDir() / _fileName;
}

bool JsonLinesFile::Append(const nlohmann::ordered_json& record) const {
    std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard lock(g_writeMutex);
    auto path = Path();
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (!out) {
        Log::Error("Cannot append to " + path.string());
        return false;
    }
    return true;
}

}  // namespace lt::platform
