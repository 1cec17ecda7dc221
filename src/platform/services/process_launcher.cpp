/*
 * Finds a program on PATH and starts it detached with a double fork. Launch builds the argument
 * array, forks an intermediate child that forks again and exits, then waits for that short-lived
 * child, whose exit status tells whether the second fork worked. FindOnPath yields a joined path,
 * which suits Launch because execv does no PATH search of its own.
 */
#include "platform/services/process_launcher.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/log.hpp"

namespace lt::platform {

std::optional<std::filesystem::path> ProcessLauncher::FindOnPath(const std::string& name) {
    // A name with a slash is already a path, and joining it could lead outside the PATH directory.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::string dirs = path;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t colon = dirs.find(':', start);
        std::string dir =
            dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // An empty entry, as in "/bin::/usr/bin", traditionally means the current directory;
        // skipping it keeps that directory out of the search.
        if (!dir.empty()) {
            std::filesystem::path candidate = std::filesystem::path(dir) / name;
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec) &&
                access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    return std::nullopt;
}

bool ProcessLauncher::Launch(const std::filesystem::path& program,
                             const std::vector<std::string>& arguments) {
#ifdef __EMSCRIPTEN__
    // A page starts no programs.
    Log::Error("Cannot start " + program.string() + ": the web build starts no programs");
    return false;
#else
    // Everything the child needs is prepared before fork: after it, in a threaded process, only
    // async-signal-safe calls are allowed.
    std::string programText = program.string();
    std::vector<char*> argv;
    argv.push_back(programText.data());
    // execv takes non-const char pointers, so the arguments are copied; the copy must stay
    // unchanged once argv points into it.
    std::vector<std::string> args = arguments;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) {
        Log::Error("Cannot start " + programText + ": /dev/null: " + std::strerror(errno));
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        Log::Error("Cannot start " + programText + ": " + std::strerror(errno));
        close(devNull);
        return false;
    }
    if (child == 0) {
        // The intermediate child forks the program and exits at once, so the program is adopted
        // by init and never becomes our zombie.
        setsid();
        pid_t grandchild = fork();
        if (grandchild != 0) _exit(grandchild < 0 ? 127 : 0);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        // The dup2 copies lack the close-on-exec flag, so streams 0 to 2 survive execv, while
        // descriptors from 3 up are closed here.
        closefrom(STDERR_FILENO + 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(devNull);
    int status = 0;
    // A signal can interrupt the wait; without the retry, status would still be 0 and read as a
    // normal exit.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Error("Cannot start " + programText);
        return false;
    }
    return true;
#endif
}

}  // namespace lt::platform
