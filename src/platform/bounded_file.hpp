#pragma once
// Reads a file that came from outside the game (settings, remote configuration, scripts).
// Only a regular file is read: a directory, a FIFO, a device such as /dev/zero or a socket is
// refused with a message instead of blocking the game or filling its memory. The size bound is
// kept while reading, so a file that grows or lies about its size cannot pass it either.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace lt::platform {

enum class FileReadStatus { Ok, Missing, Refused };

struct BoundedFile {
    FileReadStatus status = FileReadStatus::Refused;
    std::string text;   // the content when Ok
    std::string error;  // why not, naming the path, otherwise
};

BoundedFile ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace lt::platform
