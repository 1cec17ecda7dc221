/*
 * Holds the data and content directories in function-local statics that the setters can replace.
 * The data directory gets its default and is created on demand.
 */
#include "platform/paths.hpp"

#include <cstdlib>
#include <system_error>

#include "platform/log.hpp"

namespace lt::platform {
namespace {

std::filesystem::path DefaultDataDir() {
    // An empty variable counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "looptroupe";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "looptroupe";
    return std::filesystem::current_path() / "looptroupe-data";
}

std::filesystem::path& DataDirStorage() {
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path& ContentDirStorage() {
    // Set at build time through the macro.
    static std::filesystem::path dir = LT_CONTENT_DIR;
    return dir;
}

}  // namespace

const std::filesystem::path& Paths::DataDir() {
    auto& dir = DataDirStorage();
    // Setting an empty path therefore brings the default back on the next call.
    if (dir.empty()) dir = DefaultDataDir();
    std::error_code ec;
    // Checked on every call, so a directory deleted meanwhile is made again. On failure the error
    // is logged and the path still returned.
    if (!std::filesystem::exists(dir, ec)) {
        std::filesystem::create_directories(dir, ec);
        if (ec)
            Log::Error("Cannot create the data directory " + dir.string() + ": " + ec.message());
    }
    return dir;
}

void Paths::SetDataDir(std::filesystem::path dir) {
    DataDirStorage() = std::move(dir);
}

const std::filesystem::path& Paths::ContentDir() {
    return ContentDirStorage();
}

void Paths::SetContentDir(std::filesystem::path dir) {
    ContentDirStorage() = std::move(dir);
}

}  // namespace lt::platform
