/*
 * Forwards a static preference API to one PrefStore shared by the whole process. The value calls
 * and Save() go through Store(), which opens the default file if the store is closed. g_openMutex
 * joins that check and the opening into one step; the forwarded call itself runs after it is
 * released and relies on the store's own lock.
 */
#include "platform/store/player_prefs.hpp"

#include <mutex>

#include "platform/paths.hpp"

namespace lt::platform {
namespace {

std::mutex g_openMutex;

// Built on first use; its destructor at program exit saves pending changes.
PrefStore& Instance() {
    static PrefStore store;
    return store;
}

}  // namespace

std::filesystem::path PlayerPrefs::DefaultPath() {
    return Paths::DataDir() / "prefs.sqlite";
}

bool PlayerPrefs::Open(const std::filesystem::path& path) {
    std::lock_guard lock(g_openMutex);
    return Instance().Open(path);
}

void PlayerPrefs::Close() {
    std::lock_guard lock(g_openMutex);
    Instance().Close();
}

// A store working in memory only counts as open. Asking does not open anything.
bool PlayerPrefs::IsOpen() {
    return Instance().state() != PrefStore::State::Closed;
}

PrefStore& PlayerPrefs::Store() {
    std::lock_guard lock(g_openMutex);
    auto& store = Instance();
    // A failed Open leaves the store in memory-only state, not Closed, so later calls do not retry
    // the file.
    if (store.state() == PrefStore::State::Closed) store.Open(DefaultPath());
    return store;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
bool PlayerPrefs::HoldsString(const std::string& key) {
    return Store().HoldsString(key);
}
bool PlayerPrefs::CopyValue(const std::string& from, const std::string& to) {
    return Store().CopyValue(from, to);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}

}  // namespace lt::platform
