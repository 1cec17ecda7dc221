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
    // A last line cut off (a crash or a full disk in the middle of a write) must not swallow
    // this record: it starts on a line of its own.
    {
        std::ifstream tail(path, std::ios::binary | std::ios::ate);
        if (tail && tail.tellg() > 0) {
            tail.seekg(-1, std::ios::end);
            char last = '\n';
            if (tail.get(last) && last != '\n') line.insert(line.begin(), '\n');
        }
    }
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
