/*
 * Reads a whole regular file into memory, giving up as soon as it would pass maxBytes. The path is
 * opened first and the kind of file is then tested on the descriptor, so the file tested is the
 * one read. Each failure after opening closes the descriptor and returns a fresh result without
 * the bytes read so far; the status becomes Ok only at end of file.
 */
#include "platform/bounded_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lt::platform {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

BoundedFile Refuse(const std::filesystem::path& path, const std::string& why) {
    BoundedFile out;
    out.status = FileReadStatus::Refused;
    out.error = path.string() + ": " + why;
    return out;
}

}  // namespace

BoundedFile ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO with no writer returns at once; fstat then refuses it.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Copied first, since the calls that follow may change errno.
        int why = errno;
        // An absent file gets its own status, so a caller can tell it from one that exists but was
        // refused.
        if (why == ENOENT) {
            BoundedFile out;
            out.status = FileReadStatus::Missing;
            out.error = path.string() + ": no such file";
            return out;
        }
        return Refuse(path, std::strerror(why));
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        int why = errno;
        close(fd);
        return Refuse(path, std::strerror(why));
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        return Refuse(path, std::string("is ") + KindOf(st.st_mode) + ", not a file");
    }
    BoundedFile out;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int why = errno;
            close(fd);
            return Refuse(path, std::strerror(why));
        }
        if (n == 0) break;
        // Tested before appending, so the text never grows past the bound: with maxBytes 100, a
        // file of 100 bytes passes and one of 101 is refused.
        if (out.text.size() + static_cast<std::size_t>(n) > maxBytes) {
            close(fd);
            return Refuse(path, "is larger than " + std::to_string(maxBytes) + " bytes");
        }
        out.text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    out.status = FileReadStatus::Ok;
    return out;
}

}  // namespace lt::platform
