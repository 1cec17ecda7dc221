/*
 * Exercises the preference store against real SQLite files, each test in its own temporary
 * directory. Many tests write through one store, end its life or close it, and open the path
 * again, so the values checked come from the file and not from memory. ReadOnDisk looks at the
 * same file over a separate connection, which shows what has been saved while a store is still
 * open. The damaged-file cases share one parameterised body: a maker function puts a bad file at
 * the path, then the body checks that it was moved aside intact and that a new store took its
 * place.
 */
#include "platform/store/pref_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/log.hpp"
#include "platform/store/player_prefs.hpp"
#include "temp_dir.hpp"

namespace lt::platform {
namespace {

using testing::TempDir;

std::string ReadBytes(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string. Binary mode keeps the bytes exact for
    // comparison.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What another process would read from the file right now, bypassing the store.
std::optional<std::string> ReadOnDisk(const std::filesystem::path& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> result;
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new empty database, so
    // looking never creates the file being checked. A missing file, table or key all give nullopt.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // The text belongs to the statement and has to be copied before finalize. Numbers come
            // out converted to text, so an int saved as 12 compares equal to "12".
            if (sqlite3_step(stmt) == SQLITE_ROW)
                result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        // Also reached when prepare failed; stmt is then null, which finalize accepts. It comes
        // before the close because SQLite refuses to close a connection that still has open
        // statements.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// A failing ASSERT_ returns from this helper only, so a caller that must stop has to check
// HasFatalFailure afterwards.
void Exec(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::filesystem::path> AsideFiles(const TempDir& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-"))
            found.push_back(entry.path());
    return found;
}

TEST(PrefStore, KeepsEachTypeAcrossReopening) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    // Used as both key and value: the quote would end an SQL literal if the store pasted text into
    // its statements instead of binding it.
    const std::string injection = "x'); DROP TABLE prefs; --";
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetString("name", "Zoë \"the\" player");
        store.SetString("empty", "");
        store.SetString(injection, injection);
        // The smallest int, written as a subtraction because 2147483648 does not fit in an int
        // literal.
        store.SetInt("coins", -2147483647 - 1);
        store.SetFloat("volume", 0.3f);
        // SQLite turns a NaN bound as a double into NULL, so this value needs its own care to
        // survive. It is checked with isnan because NaN never equals itself.
        store.SetFloat("nan", std::nanf(""));
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Save());
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_EQ(store.GetString("name"), "Zoë \"the\" player");
    EXPECT_TRUE(store.HasKey("empty"));
    // An empty string is a stored value, not a missing one, so the fallback must not be used.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    EXPECT_EQ(store.GetString(injection), injection);
    EXPECT_EQ(store.GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("volume"), 0.3f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_FALSE(store.HasKey("gone"));

    // A getter of another type does not convert; it gives the caller's default.
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("volume", "none"), "none");
    EXPECT_EQ(store.GetInt("missing", 42), 42);
}

TEST(PrefStore, DeleteAllThenSetKeepsOnlyTheNewValues) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        // Both keys are already in the file here. The save must apply the deletion before the
        // later set: the other way round, b would be lost, and without the deletion a would come
        // back.
        store.DeleteAll();
        store.SetInt("b", 3);
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    PrefStore store;
    ASSERT_TRUE(store.Open(path));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 3);
}

TEST(PrefStore, ChangesAreVisibleAtOnceButOnDiskOnlyAfterSave) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    PrefStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetString("GameData", "v1");
    ASSERT_TRUE(store.Save());

    store.SetString("GameData", "v2");
    store.SetString("other", "new");
    EXPECT_EQ(store.GetString("GameData"), "v2");
    EXPECT_TRUE(store.HasPendingChanges());
    // The store is still open during this read, so the check also needs the store to hold no lock
    // that shuts out other readers between saves.
    EXPECT_EQ(ReadOnDisk(path, "GameData"), "v1");
    EXPECT_EQ(ReadOnDisk(path, "other"), std::nullopt);

    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(ReadOnDisk(path, "GameData"), "v2");
    EXPECT_EQ(ReadOnDisk(path, "other"), "new");

    // Deletions wait for Save just as sets do: the key is gone for the store at once but stays in
    // the file.
    store.DeleteKey("other");
    EXPECT_FALSE(store.HasKey("other"));
    EXPECT_EQ(ReadOnDisk(path, "other"), "new");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadOnDisk(path, "other"), std::nullopt);
}

TEST(PlayerPrefs, StaticApiUsesTheOpenedFileAndCloseSaves) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    ASSERT_TRUE(PlayerPrefs::Open(path));
    PlayerPrefs::SetInt("RemindComeback", 12);
    PlayerPrefs::SetFloat("revenueAdinterstitial", 0.09f);
    EXPECT_EQ(PlayerPrefs::GetInt("RemindComeback"), 12);
    // Nothing has been saved yet, so the value found after Close below can only have been written
    // by Close.
    EXPECT_EQ(ReadOnDisk(path, "RemindComeback"), std::nullopt);
    PlayerPrefs::Close();
    EXPECT_EQ(ReadOnDisk(path, "RemindComeback"), "12");

    ASSERT_TRUE(PlayerPrefs::Open(path));
    EXPECT_EQ(PlayerPrefs::GetFloat("revenueAdinterstitial"), 0.09f);
    PlayerPrefs::Close();
}

// One way of spoiling the file. The name becomes part of the test name, so it must be unique and
// made of letters, digits or underscores.
struct DamagedCase {
    const char* name;
    void (*make)(const std::filesystem::path& path);
};

void MakeGarbage(const std::filesystem::path& path) {
    std::string bytes;
    // A fixed pattern, so every run sees the same file. It begins 0, 138, 25, which is not the
    // header of an SQLite database.
    for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
    WriteBytes(path, bytes);
}

void MakeTextFile(const std::filesystem::path& path) {
    WriteBytes(path, "{\"GameData\": \"not a database\"}\n");
}

// A valid SQLite database without a prefs table: SQLite opens it without complaint, and only its
// schema shows that it is not a store.
void MakeForeignDatabase(const std::filesystem::path& path) {
    Exec(path,
         "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3);");
}

// Here the table name matches but the key and value columns are missing, so checking for the table
// alone would not be enough.
void MakeForeignTableNamedPrefs(const std::filesystem::path& path) {
    Exec(path, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x');");
}

// Starts from a real store and overwrites bytes 4096 to 12287. The first 4096 bytes, with the
// SQLite header, stay intact, so the file still looks like a database at first glance.
void MakeCorruptedStore(const std::filesystem::path& path) {
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        ASSERT_TRUE(store.Save());
    }
    std::string bytes = ReadBytes(path);
    // 400 values of 100 characters make about 40,000 bytes, well above the 12288 needed. The loop
    // below would write past the end of a shorter file.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    for (std::size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
    WriteBytes(path, bytes);
}

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, IsMovedAsideAndAFreshStoreIsUsed) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    GetParam().make(path);
    // An ASSERT_ that fails inside the maker does not end this test, so it is checked here before
    // a half-made file is used.
    if (::testing::Test::HasFatalFailure()) return;
    const std::string original = ReadBytes(path);

    LogCapture log;
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        // Open alone is not enough: the state shows that the new store is backed by a file and did
        // not fall back to memory.
        EXPECT_EQ(store.state(), PrefStore::State::File);
        // key1 was in the corrupted store and GameData is in the text file; neither may show up in
        // the fresh one.
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_FALSE(store.HasKey("GameData"));
        store.SetString("GameData", "fresh");
        ASSERT_TRUE(store.Save());
    }

    auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original) << "the damaged file must be kept as it was";
    bool warned = false;
    for (const auto& line : log.Lines())
        warned |= line.level == LogLevel::Warning &&
                  line.text.find(aside[0].filename().string()) != std::string::npos;
    EXPECT_TRUE(warned) << "a log line must say where the damaged file went";

    PrefStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.GetString("GameData"), "fresh");
    EXPECT_EQ(AsideFiles(dir).size(), 1u) << "the fresh store is not damaged";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(DamagedCase{"Garbage", MakeGarbage}, DamagedCase{"Text", MakeTextFile},
                      DamagedCase{"ForeignDatabase", MakeForeignDatabase},
                      DamagedCase{"ForeignPrefsTable", MakeForeignTableNamedPrefs},
                      DamagedCase{"CorruptedPages", MakeCorruptedStore}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStore, AnUnusableLocationFallsBackToMemoryWithoutCrashing) {
    TempDir dir;
    // A regular file stands where the directory should be, so the path cannot be created whatever
    // rights the test runs with.
    WriteBytes(dir / "not-a-dir", "x");
    const auto path = dir / "not-a-dir" / "prefs.sqlite";
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.Open(path));
    EXPECT_EQ(store.state(), PrefStore::State::MemoryOnly);
    store.SetInt("coins", 5);
    EXPECT_EQ(store.GetInt("coins"), 5);
    // Values still work in memory, but Save must report that nothing was kept.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadBytes(dir / "not-a-dir"), "x");
    EXPECT_FALSE(log.Lines().empty());
}

TEST(PrefStore, AFileLockedByAnotherProgramIsNeitherMovedNorOverwritten) {
    TempDir dir;
    const auto path = dir / "prefs.sqlite";
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        store.SetString("GameData", "progress");
        ASSERT_TRUE(store.Save());
    }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    // An exclusive transaction keeps other connections from even reading, so the store cannot look
    // inside the file. A busy file is not a damaged one and must stay where it is.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.Open(path));
    EXPECT_EQ(store.state(), PrefStore::State::MemoryOnly);
    EXPECT_TRUE(AsideFiles(dir).empty());
    store.Close();

    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode the lock outlives the COMMIT. Only closing the connection frees
    // the file for the read below.
    sqlite3_close(holder);
    EXPECT_EQ(ReadOnDisk(path, "GameData"), "progress");
}

TEST(PrefStore, TwoFirstStartsAtOnceBothGetAFileBackedStore) {
    // Both decide the file is new; the one that comes second must still use the file.
    for (int round = 0; round < 20; ++round) {
        TempDir dir;
        const auto path = dir / "prefs.sqlite";
        PrefStore first, second;
        std::atomic<int> ready{0};
        auto open = [&](PrefStore& store, const char* key) {
            // A small barrier: each thread counts itself in and spins until both have arrived, so
            // the two Open calls start as close together as possible. The rounds repeat this
            // because the overlap depends on timing.
            ++ready;
            while (ready < 2) {
            }
            store.Open(path);
            store.SetString(key, "saved");
            return store.Save();
        };
        bool firstSaved = false, secondSaved = false;
        std::thread a([&] { firstSaved = open(first, "first"); });
        std::thread b([&] { secondSaved = open(second, "second"); });
        a.join();
        b.join();
        SCOPED_TRACE(round);
        EXPECT_EQ(first.state(), PrefStore::State::File);
        EXPECT_EQ(second.state(), PrefStore::State::File);
        EXPECT_TRUE(firstSaved);
        EXPECT_TRUE(secondSaved);
        first.Close();
        second.Close();
        // Both keys must be present, which shows that neither store replaced the file or the
        // values of the other.
        EXPECT_EQ(ReadOnDisk(path, "first"), "saved");
        EXPECT_EQ(ReadOnDisk(path, "second"), "saved");
    }
}

TEST(PrefStore, AValueCanBeCopiedWhateverItsType) {
    TempDir dir;
    PrefStore store;
    store.Open(dir / "prefs.sqlite");
    store.SetInt("n", 7);
    store.SetString("s", "text");
    EXPECT_FALSE(store.HoldsString("n"));
    EXPECT_TRUE(store.HoldsString("s"));
    EXPECT_TRUE(store.CopyValue("n", "n2"));
    EXPECT_FALSE(store.CopyValue("absent", "x"));
    EXPECT_FALSE(store.HasKey("x"));
    // There is no Save in this test, so the copy is found after reopening only if Close writes
    // pending changes.
    store.Close();
    store.Open(dir / "prefs.sqlite");
    EXPECT_EQ(store.GetInt("n2", -1), 7);
    EXPECT_FALSE(store.HoldsString("n2"));
}

}  // namespace
}  // namespace lt::platform
