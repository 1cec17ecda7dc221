#pragma once
// The attribution service stand-in. Once initialised with a developer key and an application id
// and started, it records what it would send (the start, ad revenue) as JSON lines in
// attribution.jsonl of the data directory. The developer key is a secret: it is only checked for
// its form, never kept, logged nor written anywhere.
#include <filesystem>
#include <string>

namespace lt::platform {

class Attribution {
public:
    static void SetIsDebug(bool debug);
    // The service's host: `prefix` (may be empty) and the host name, as in "prefix.host".
    static void SetHost(const std::string& prefix, const std::string& hostName);
    // A developer key is letters and digits; an empty or malformed key leaves the service unable
    // to start (with an error line that does not show the key).
    static void InitSDK(const std::string& devKey, const std::string& appId);
    static void StartSDK();
    static bool IsStarted();

    static std::filesystem::path RecordFile();  // attribution.jsonl in the data directory
    // Back to not initialised (tests, a fresh run).
    static void Reset();
};

}  // namespace lt::platform
