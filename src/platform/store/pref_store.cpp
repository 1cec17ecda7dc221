/*
 * Keeps preferences in a map in memory and mirrors them to one SQLite table. Open loads the whole
 * table; after that getters and setters touch only the map, while changed keys gather in _dirty
 * and a full wipe is noted in _cleared. SaveLocked writes both in one transaction and forgets them
 * only once it has committed. Methods ending in Locked expect the caller to hold _mutex. A file
 * judged damaged is moved aside and replaced by an empty one, and one that cannot be used leaves
 * the store working in memory only.
 */
#include "platform/store/pref_store.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>

#include "platform/log.hpp"

namespace lt::platform {
namespace {

// Marks the file as ours ("LTPF"), so that a SQLite file of another program is never mistaken for
// a preference store and overwritten.
constexpr int kApplicationId = 0x4C545046;
// A file with any other version is treated as damaged and moved aside, so raising this number
// without converting old files would start players with an empty store.
constexpr int kSchemaVersion = 1;

// These numbers are written to the kind column; renumbering them would misread existing files.
enum Kind : int { kString = 0, kInt = 1, kFloat = 2 };

// Damaged lets Open move the file aside; Unavailable leaves it where it is.
enum class Outcome { Ok, Damaged, Unavailable };

// A prepared statement that finalises itself.
class Statement {
public:
    // A failed prepare does not throw: callers check prepareResult() before stepping. The
    // statement is then null, which sqlite3_finalize accepts.
    Statement(sqlite3* db, const char* sql) {
        _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepareResult() const { return _rc; }
    sqlite3_stmt* get() const { return _stmt; }
    int Step() { return sqlite3_step(_stmt); }
    void Reset() {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        // The byte count keeps text with embedded zero bytes whole. NULL reads as an empty string.
        return text ? std::string(text,
                                  static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc;
};

// The file's content is at fault (as opposed to the file being locked or unreadable).
bool IsContentError(int rc) {
    // Extended result codes carry the primary code in their low byte: 267 & 0xff is 11,
    // SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Another connection holds the file for the moment.
bool IsBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

Outcome OutcomeOf(int rc) {
    // Anything but a content error, such as a lock or an I/O failure, must not cause a possibly
    // good file to be moved.
    return IsContentError(rc) ? Outcome::Damaged : Outcome::Unavailable;
}

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        const char* detail = sqlite3_errmsg(db);
        if (detail && text != detail) text += std::string(": ") + detail;
    }
    return text;
}

// Runs a statement that may return one text row (pragmas); `row` receives the first column.
int RunSingle(sqlite3* db, const char* sql, std::string* row = nullptr) {
    Statement stmt(db, sql);
    if (stmt.prepareResult() != SQLITE_OK) return stmt.prepareResult();
    int rc = stmt.Step();
    if (rc == SQLITE_ROW) {
        if (row) *row = stmt.Text(0);
        // Runs the statement to its end, so that an error after the first row is still returned.
        // Further rows are dropped.
        while ((rc = stmt.Step()) == SQLITE_ROW) {
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    return std::filesystem::path(path.string() + suffix);
}

// Renames the file (and SQLite's side files, which belong to it) to a free "damaged" name.
// Returns the new name, or an empty path when the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    std::string base = path.string() + ".damaged-" + Timestamp();
    std::filesystem::path aside = base;
    // A second file set aside within the same second gets "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    // Returning here keeps the side files next to the main file they belong to.
    if (ec) {
        Log::Error("Cannot move the damaged preference store " + path.string() +
                   " aside: " + ec.message());
        return {};
    }
    // A write-ahead log or journal left behind would be taken for that of the new file created
    // under the old name. Failures here are ignored.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        auto sideFile = WithSuffix(path, side);
        if (std::filesystem::exists(sideFile, ec))
            std::filesystem::rename(sideFile, WithSuffix(aside, side), ec);
    }
    return aside;
}

}  // namespace

PrefStore::~PrefStore() {
    Close();
}

bool PrefStore::Open(const std::filesystem::path& path) {
    std::lock_guard lock(_mutex);
    // Pending changes belong to the file opened before, so they are saved there before the map is
    // emptied for the new one.
    if (_state != State::Closed) {
        SaveLocked();
        CloseDatabaseLocked();
    }
    _values.clear();
    _dirty.clear();
    _cleared = false;
    _path = path;

    std::error_code ec;
    // A failure here is not reported separately; opening the file then fails and gives the reason.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

    bool damaged = false;
    std::string problem;
    // A file busy for a moment (another first start creating it) is tried again for a while.
    for (int attempt = 0;; ++attempt) {
        // Cleared for each attempt because OpenFileLocked can fail before it sets the flag, and an
        // old value would cause a needless retry.
        _openBusy = false;
        if (OpenFileLocked(path, &damaged, &problem)) {
            _state = State::File;
            return true;
        }
        // Allows 21 attempts with 20 pauses of 50 ms, so one second of sleeping, on top of
        // SQLite's own busy timeout inside each attempt.
        if (damaged || !_openBusy || attempt >= 20) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (damaged) {
        auto aside = MoveAside(path);
        // If the file could not be moved it is left alone, and the store falls through to memory
        // only.
        if (!aside.empty()) {
            Log::Warning("Preference store " + path.string() + " is unusable (" + problem +
                         "); kept it as " + aside.filename().string() +
                         " and started an empty store");
            if (OpenFileLocked(path, &damaged, &problem)) {
                _state = State::File;
                return true;
            }
        }
    }
    Log::Error("Preference store " + path.string() + " cannot be used (" + problem +
               "); settings and progress of this run will not be saved");
    _values.clear();
    // Distinct from Closed: values can still be set and read, but SaveLocked returns false.
    _state = State::MemoryOnly;
    return false;
}

// Integrity, owner and version are checked before the journal mode is changed or a table made, so
// a foreign file is refused before this code writes to it. Each failure goes through `fail`, which
// leaves no open handle and no half-loaded values.
bool PrefStore::OpenFileLocked(const std::filesystem::path& path, bool* damaged,
                               std::string* reason) {
    auto fail = [&](Outcome outcome, const std::string& why) {
        *damaged = outcome == Outcome::Damaged;
        *reason = why;
        // SQLite usually hands out a handle even when opening fails, and it must be closed too.
        // Callers build `why` before this point, while the handle can still be asked for its
        // message.
        CloseDatabaseLocked();
        _values.clear();
        return false;
    };

    int rc =
        sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(Outcome::Unavailable, Describe(_db, rc));
    sqlite3_busy_timeout(_db, 2000);

    std::string check;
    // SQLite reads the file lazily, so one that is no database is noticed here and not at
    // sqlite3_open_v2. Damage found by the check itself comes back as text with a successful
    // result code, hence the separate test for "ok".
    rc = RunSingle(_db, "PRAGMA quick_check", &check);
    _openBusy = IsBusy(rc);
    if (rc != SQLITE_OK) return fail(OutcomeOf(rc), Describe(_db, rc));
    if (check != "ok") return fail(Outcome::Damaged, "integrity check: " + check);

    // One read transaction, so that the three answers come from the same state of the file
    // (another first start may be creating it right now).
    std::string appId, version, objects;
    if ((rc = RunSingle(_db, "BEGIN")) != SQLITE_OK ||
        (rc = RunSingle(_db, "SELECT count(*) FROM sqlite_schema", &objects)) != SQLITE_OK ||
        (rc = RunSingle(_db, "PRAGMA application_id", &appId)) != SQLITE_OK ||
        (rc = RunSingle(_db, "PRAGMA user_version", &version)) != SQLITE_OK ||
        (rc = RunSingle(_db, "COMMIT")) != SQLITE_OK) {
        // Taken before the ROLLBACK, which would replace the connection's error message.
        std::string why = Describe(_db, rc);
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        _openBusy = IsBusy(rc);
        return fail(OutcomeOf(rc), why);
    }

    // Only a database with no id and no schema objects is new. One with id 0 and three tables
    // belongs to something else and is refused below.
    bool fresh = appId == "0" && objects == "0";
    if (!fresh && appId != std::to_string(kApplicationId))
        return fail(Outcome::Damaged, "not a preference store of this game");
    if (!fresh && version != std::to_string(kSchemaVersion))
        return fail(Outcome::Damaged, "unknown store version " + version);

    // WAL keeps readers and the writer apart; where the file system cannot do it, the rollback
    // journal is just as safe. With synchronous=FULL a committed save survives a crash.
    std::string mode;
    rc = RunSingle(_db, "PRAGMA journal_mode=WAL", &mode);
    // SQLite answers with the mode now in force and may report no error when WAL is refused, so
    // the text has to be compared.
    if (rc == SQLITE_OK && mode != "wal") rc = RunSingle(_db, "PRAGMA journal_mode=DELETE", &mode);
    // This setting belongs to the connection, not the file, so it is needed on every open.
    if (rc == SQLITE_OK) rc = RunSingle(_db, "PRAGMA synchronous=FULL");
    _openBusy = IsBusy(rc);
    if (rc != SQLITE_OK) return fail(OutcomeOf(rc), Describe(_db, rc));

    // Two first starts at once both see an empty file: the second waits for the first one's
    // transaction (busy timeout) and then finds the table there, instead of failing.
    if (fresh) {
        // IMMEDIATE takes the write lock before anything is created. Table, id and version commit
        // together, so another start sees either an empty file or a complete store.
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
            "NULL, value);"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) +
            ";"
            "PRAGMA user_version=" +
            std::to_string(kSchemaVersion) +
            ";"
            "COMMIT;";
        rc = sqlite3_exec(_db, create.c_str(), nullptr, nullptr, nullptr);
        _openBusy = IsBusy(rc);
        if (rc != SQLITE_OK) {
            std::string reason = Describe(_db, rc);
            // sqlite3_exec stops at the statement that failed, which can leave the transaction
            // open.
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(OutcomeOf(rc), reason);
        }
    }

    std::string loadProblem;
    if (!LoadLocked(&loadProblem)) return fail(Outcome::Damaged, loadProblem);
    return true;
}

// Fills the map without marking keys dirty, so loaded values are not written back. On failure the
// map may be partly filled; OpenFileLocked empties it.
bool PrefStore::LoadLocked(std::string* problem) {
    Statement select(_db, "SELECT key, kind, value FROM prefs");
    if (select.prepareResult() != SQLITE_OK) {
        *problem = Describe(_db, select.prepareResult());
        return false;
    }
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        std::string key = select.Text(0);
        sqlite3_stmt* s = select.get();
        // The value column has no declared type, so kind alone decides which alternative the map
        // receives.
        switch (sqlite3_column_int(s, 1)) {
            case kString:
                _values[key] = select.Text(2);
                break;
            case kInt:
                _values[key] = static_cast<int>(sqlite3_column_int64(s, 2));
                break;
            case kFloat:
                // SQLite stores NaN as NULL.
                _values[key] = sqlite3_column_type(s, 2) == SQLITE_NULL
                                   ? std::numeric_limits<float>::quiet_NaN()
                                   : static_cast<float>(sqlite3_column_double(s, 2));
                break;
            // An unknown kind refuses the whole load instead of silently losing that key.
            default:
                *problem = "unexpected value type for key '" + key + "'";
                return false;
        }
    }
    // The loop ends on any code other than a row; only SQLITE_DONE means the whole table was read.
    if (rc != SQLITE_DONE) {
        *problem = Describe(_db, rc);
        return false;
    }
    return true;
}

void PrefStore::Close() {
    std::lock_guard lock(_mutex);
    if (_state == State::Closed) return;
    // Must run while the database is open and the state is still File, or SaveLocked would refuse
    // to write.
    SaveLocked();
    CloseDatabaseLocked();
    _values.clear();
    _dirty.clear();
    _cleared = false;
    _state = State::Closed;
}

void PrefStore::CloseDatabaseLocked() {
    if (_db) sqlite3_close_v2(_db);
    // The null handle makes a second call harmless, such as Close() after a failed open.
    _db = nullptr;
}

PrefStore::State PrefStore::state() const {
    std::lock_guard lock(_mutex);
    return _state;
}

std::filesystem::path PrefStore::path() const {
    std::lock_guard lock(_mutex);
    return _path;
}

// Notes the key only. SaveLocked looks up its value at that time, so of several writes to one key
// just the last reaches the file.
void PrefStore::MarkDirtyLocked(const std::string& key) {
    _dirty.insert(key);
}

void PrefStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
    MarkDirtyLocked(key);
}

void PrefStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
    MarkDirtyLocked(key);
}

void PrefStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
    MarkDirtyLocked(key);
}

// Types are not converted: a key written by SetInt gives the fallback here, as a missing key does.
// The other getters work the same way.
std::string PrefStore::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const auto* value = it == _values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

int PrefStore::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const auto* value = it == _values.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float PrefStore::GetFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    const auto* value = it == _values.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

bool PrefStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.count(key) > 0;
}

bool PrefStore::HoldsString(const std::string& key) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    return it != _values.end() && std::holds_alternative<std::string>(it->second);
}

// The copy keeps the type of the source and replaces whatever `to` held. A missing source returns
// false and leaves `to` unchanged.
bool PrefStore::CopyValue(const std::string& from, const std::string& to) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(from);
    if (it == _values.end()) return false;
    // Taken before _values[to] may insert an element, so the copy does not depend on `it` staying
    // valid.
    Value copy = it->second;
    _values[to] = std::move(copy);
    MarkDirtyLocked(to);
    return true;
}

void PrefStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    // Deleting an absent key leaves nothing to save. A key that is dirty but no longer in the map
    // tells SaveLocked to delete its row.
    if (_values.erase(key) > 0) MarkDirtyLocked(key);
}

void PrefStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    // The table wipe covers these keys. Keys set afterwards become dirty again: DeleteAll,
    // SetInt("a", 1), Save empties the table and then inserts only "a".
    _dirty.clear();
    _cleared = true;
}

bool PrefStore::HasPendingChanges() const {
    std::lock_guard lock(_mutex);
    return _cleared || !_dirty.empty();
}

bool PrefStore::Save() {
    std::lock_guard lock(_mutex);
    return SaveLocked();
}

// Without a usable file this returns false even with nothing to save, but logs only when changes
// would be lost.
bool PrefStore::SaveLocked() {
    bool pending = _cleared || !_dirty.empty();
    if (_state != State::File) {
        if (pending)
            Log::Error("Preferences not saved: " +
                       std::string(_state == State::Closed ? "the store is closed"
                                                           : "the store has no usable file"));
        return false;
    }
    if (!pending) return true;

    // Leaves _dirty and _cleared as they are, so the next save tries the same changes again. The
    // message is read before the ROLLBACK replaces it.
    auto failed = [&](int rc) {
        Log::Error("Saving the preference store " + _path.string() +
                   " failed: " + Describe(_db, rc));
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };

    int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    // The wipe has to come before the upserts, or it would delete the values just written.
    if (_cleared &&
        (rc = sqlite3_exec(_db, "DELETE FROM prefs", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed(rc);

    Statement upsert(_db,
                     "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
    if (upsert.prepareResult() != SQLITE_OK) return failed(upsert.prepareResult());
    if (remove.prepareResult() != SQLITE_OK) return failed(remove.prepareResult());

    for (const auto& key : _dirty) {
        auto it = _values.find(key);
        Statement& stmt = it == _values.end() ? remove : upsert;
        sqlite3_stmt* s = stmt.get();
        // The explicit length keeps embedded zero bytes, and SQLITE_TRANSIENT makes SQLite take
        // its own copy.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != _values.end()) {
            const Value& value = it->second;
            if (const auto* text = std::get_if<std::string>(&value)) {
                sqlite3_bind_int(s, 2, kString);
                sqlite3_bind_text(s, 3, text->data(), static_cast<int>(text->size()),
                                  SQLITE_TRANSIENT);
            } else if (const auto* number = std::get_if<int>(&value)) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int64(s, 3, *number);
            } else {
                sqlite3_bind_int(s, 2, kFloat);
                // Float to double loses nothing, so loading gives back the same number. NaN is
                // stored as NULL, which the column allows and LoadLocked turns back into NaN.
                sqlite3_bind_double(s, 3, std::get<float>(value));
            }
        }
        rc = stmt.Step();
        // Reset before the result is checked, so the statement is no longer active when failed()
        // rolls back, and is ready for the next key.
        stmt.Reset();
        if (rc != SQLITE_DONE) return failed(rc);
    }
    if ((rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return failed(rc);
    // Forgotten only after the commit succeeded; clearing earlier would lose the changes if it
    // failed.
    _dirty.clear();
    _cleared = false;
#ifdef __EMSCRIPTEN__
    // The page's files live in memory; a committed store goes on to the browser's IndexedDB
    // now, so that a reload or a closed tab keeps it.
    EM_ASM({
        if (Module.ltPersistData) Module.ltPersistData();
    });
#endif
    return true;
}

}  // namespace lt::platform
