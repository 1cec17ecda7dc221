#pragma once
// The game's preference store, as the engines offer it: a static API over one PrefStore.
// Unless Open(path) was called, the first use opens prefs.sqlite in the data directory.
// Changes are visible at once and reach the disk at Save() (or Close()).
#include <filesystem>
#include <string>

#include "platform/store/pref_store.hpp"

namespace lt::platform {

class PlayerPrefs {
public:
    static std::filesystem::path DefaultPath();  // Paths::DataDir() / "prefs.sqlite"

    // Returns false when the file could not be used (the store then works in memory only).
    static bool Open(const std::filesystem::path& path);
    static bool Open() { return Open(DefaultPath()); }
    // Saves pending changes, then closes; the next use opens the default file again.
    static void Close();
    static bool IsOpen();

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static bool HasKey(const std::string& key);
    static bool HoldsString(const std::string& key);
    static bool CopyValue(const std::string& from, const std::string& to);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes every change since the last save in one durable transaction.
    static bool Save();

    // The store behind the static API (opened on demand).
    static PrefStore& Store();
};

}  // namespace lt::platform
