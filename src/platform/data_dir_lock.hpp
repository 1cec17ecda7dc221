#pragma once
// One running game per data folder. Two games on one folder would each save their own copy of
// the progress over the other's, so the second one is refused. The lock is an flock on
// "looptroupe.lock" in the folder: the system drops it when the process ends, however it ends,
// so a crashed game never leaves a stale lock behind.
#include <filesystem>
#include <string>

namespace lt::platform {

class DataDirLock {
public:
    // Takes the folder's lock for this process (until Release or exit). On failure `error`
    // says why, naming the process that holds it when there is one.
    static bool Acquire(const std::filesystem::path& dir, std::string* error);
    static void Release();
    static bool Held();
};

}  // namespace lt::platform
