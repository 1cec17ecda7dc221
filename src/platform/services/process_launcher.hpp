#pragma once
// Starts desktop helper programs (notify-send, xdg-open) directly, with an argument array and no
// shell, so that no text we pass can turn into a command. The program runs detached: we neither
// wait for it nor leave a zombie behind.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lt::platform {

class ProcessLauncher {
public:
    // The executable `name` found in $PATH, if any.
    static std::optional<std::filesystem::path> FindOnPath(const std::string& name);
    // Runs `program` with `arguments` (argv[1..]); standard streams go to /dev/null.
    // Returns false when the process could not be started.
    static bool Launch(const std::filesystem::path& program,
                       const std::vector<std::string>& arguments);
};

}  // namespace lt::platform
