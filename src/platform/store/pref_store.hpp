#pragma once
// One key-value preference file (SQLite). Values are strings, ints or floats; changes are kept in
// memory until Save(), which writes all of them in a single durable transaction, so a crash at
// any moment leaves either the previous or the new saved state on disk.
// A damaged or foreign file is never used nor overwritten: it is renamed aside (with a timestamp)
// and an empty store takes its place. Thread-safe (one mutex), although the game uses it from the
// main thread.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;

namespace lt::platform {

class PrefStore {
public:
    enum class State {
        Closed,
        File,        // backed by the file: Save() writes it
        MemoryOnly,  // the file could not be used at all: values live until Close(), Save() fails
    };

    PrefStore() = default;
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens (or creates) the file, creating its directory. Returns false when the store could not
    // be backed by a file; it is then usable in memory only. An open store is closed first.
    bool Open(const std::filesystem::path& path);
    // Saves what is pending, then closes.
    void Close();
    State state() const;
    std::filesystem::path path() const;

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    // The typed getters return the fallback when the key is absent or holds another type.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    bool HasKey(const std::string& key) const;
    // True when the key holds a string (HasKey and GetString alone cannot tell an empty string
    // from a value of another type).
    bool HoldsString(const std::string& key) const;
    // Stores a copy of `from`'s value, of whatever type, under `to`; false when `from` is absent.
    bool CopyValue(const std::string& from, const std::string& to);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Commits every change since the last save in one transaction (synchronous, durable).
    // Returns false (changes stay pending) when it cannot be written.
    bool Save();
    // True when there are changes not yet saved.
    bool HasPendingChanges() const;

private:
    using Value = std::variant<std::string, int, float>;

    // On failure `damaged` tells whether the file's content is at fault (rather than locks,
    // permissions or I/O) and `reason` says what went wrong.
    bool OpenFileLocked(const std::filesystem::path& path, bool* damaged, std::string* reason);
    bool LoadLocked(std::string* problem);
    bool SaveLocked();
    void CloseDatabaseLocked();
    void MarkDirtyLocked(const std::string& key);

    mutable std::mutex _mutex;
    State _state = State::Closed;
    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    std::unordered_map<std::string, Value> _values;
    std::set<std::string> _dirty;  // keys set or deleted since the last save
    bool _cleared = false;         // DeleteAll since the last save
    bool _openBusy = false;        // the last open attempt found the file busy
};

}  // namespace lt::platform
