#pragma once
// Deployment settings (ad unit ids, SDK keys, service stand-in behaviour): JSON objects merged in
// order — the content's settings.json, then the data directory's settings.json, then --settings.
// Keys are dotted paths ("ads.max.sdkKey"). Secrets are read from here and never logged.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace lt::platform {

class Settings {
public:
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
    // Merges the file's object into the current settings. A missing file is fine unless
    // `required` (returns true); a malformed one, or one that is not a regular file (a folder,
    // a pipe, a device) or larger than kMaxFileBytes, is reported with its path and ignored
    // (returns false).
    static bool MergeFile(const std::filesystem::path& path, bool required = false);
    static void Merge(const nlohmann::json& object);
    static void Reset();

    static bool Has(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static double GetDouble(const std::string& key, double fallback);
    static long long GetInt(const std::string& key, long long fallback);
    static bool GetBool(const std::string& key, bool fallback);
    // The sub-object at key (or an empty object).
    static nlohmann::json GetObject(const std::string& key);
};

}  // namespace lt::platform
