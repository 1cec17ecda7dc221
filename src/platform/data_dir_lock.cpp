/*
 * Keeps a data folder to one process with a non-blocking flock on a file inside it. The descriptor
 * in g_fd is the whole state: Acquire sets it, Held tests it, and closing it in Release drops the
 * lock. The file's text is only a note of the holder's process id, used for the error message.
 */
#include "platform/data_dir_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lt::platform {
namespace {

int g_fd = -1;

std::string ReadHolder(int fd) {
    char buffer[64] = {};
    ssize_t n = pread(fd, buffer, sizeof buffer - 1, 0);
    std::string text = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

bool DataDirLock::Acquire(const std::filesystem::path& dir, std::string* error) {
    // A second open would get a descriptor of its own, and flock on it would conflict with the
    // lock this process already holds.
    if (g_fd >= 0) return true;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    auto path = dir / "looptroupe.lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (error)
            *error = "cannot use the data folder " + dir.string() + ": " + path.string() + ": " +
                     std::strerror(errno);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before ReadHolder and close, which may overwrite errno.
        int why = errno;
        std::string holder = ReadHolder(fd);
        close(fd);
        if (error) {
            if (why == EWOULDBLOCK)
                *error = "another Loop Troupe" +
                         (holder.empty() ? std::string() : " (process " + holder + ")") +
                         " is already using the data folder " + dir.string() +
                         "; close it first or give this one its own --data-dir";
            else
                *error = "cannot lock the data folder " + dir.string() + ": " + std::strerror(why);
        }
        return false;
    }
    std::string pid = std::to_string(getpid()) + "\n";
    // Truncated first, so a shorter id leaves no digits of an earlier, longer one behind.
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds without the note of who holds it.
    }
    g_fd = fd;
    return true;
}

void DataDirLock::Release() {
    if (g_fd < 0) return;
    close(g_fd);
    g_fd = -1;
}

bool DataDirLock::Held() {
    return g_fd >= 0;
}

}  // namespace lt::platform
