// Files from outside the game and the data folder's lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bounded_file.hpp"
#include "platform/data_dir_lock.hpp"
#include "platform/ordered_json_reader.hpp"

namespace lt::platform {
namespace {

// A fresh folder under the system's temporary path, removed with all its content when the object
// goes out of scope.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lt-files-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern needs a writable buffer
        // and holds the real name afterwards.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        _path = pattern;
    }
    ~Folder() {
        std::error_code ec;
        // The overload with an error code does not report a failed removal by throwing, which
        // inside a destructor would end the program.
        std::filesystem::remove_all(_path, ec);
    }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

TEST(BoundedFile, ReadsRegularFilesOnlyAndKeepsTheBoundWhileReading) {
    Folder dir;
    // The temporary stream is closed at the end of the statement, so the content is written out
    // before the file is read.
    std::ofstream(dir / "good.json") << R"({"a": 1})";
    std::ofstream(dir / "big.json") << std::string(5000, 'x');
    std::filesystem::create_directories(dir / "folder");
    // No process opens the other end, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // A link is judged by what it points to, so this one is read like the regular file.
    std::filesystem::create_symlink(dir / "good.json", dir / "link.json");
    struct Case {
        std::filesystem::path path;
        FileReadStatus status;
        const char* says;  // in the error
    };
    const Case cases[] = {
        {dir / "good.json", FileReadStatus::Ok, ""},
        {dir / "link.json", FileReadStatus::Ok, ""},
        {dir / "missing.json", FileReadStatus::Missing, "no such file"},
        {dir / "folder", FileReadStatus::Refused, "is a folder"},
        // Opened without blocking, then refused: no writer is waited for.
        {dir / "fifo", FileReadStatus::Refused, "is a pipe"},
        // A device reports size 0 and never ends.
        {"/dev/zero", FileReadStatus::Refused, "is a device"},
        {dir / "big.json", FileReadStatus::Refused, "larger than 4096 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        // The bound is 4096 bytes and the big file has 5000, so it is refused as a whole rather
        // than cut short.
        auto file = ReadBoundedFile(c.path, 4096);
        EXPECT_EQ(file.status, c.status) << file.error;
        EXPECT_NE(file.error.find(c.says), std::string::npos) << file.error;
        if (c.status == FileReadStatus::Ok) {
            EXPECT_EQ(file.text, R"({"a": 1})");
        }
    }
}

TEST(DataDirLock, ASecondHolderIsRefusedNamingTheFirstAndTheLockGoesWithItsHolder) {
    Folder dir;
    std::string error;
    ASSERT_TRUE(DataDirLock::Acquire(dir.path(), &error)) << error;
    EXPECT_TRUE(DataDirLock::Held());
    // Another process's view: the file is locked and names us.
    int fd = open((dir / "looptroupe.lock").c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file and not to the process. This second open therefore conflicts
    // with the lock held above, just as one in another process would.
    EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0);
    char text[32] = {};
    // One byte less than the buffer is read, so the zeroed array still ends in a terminator for
    // stoi.
    ASSERT_GT(read(fd, text, sizeof text - 1), 0);
    EXPECT_EQ(std::stoi(text), getpid());
    DataDirLock::Release();
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0) << "released";

    // Now the other one holds it: we are refused with its process named.
    ASSERT_EQ(ftruncate(fd, 0), 0);
    // Written at offset 0 explicitly, because the read above has moved the descriptor's own
    // position. The file was emptied first so that no digits of our longer process id remain
    // behind "4242".
    ASSERT_EQ(pwrite(fd, "4242\n", 5, 0), 5);
    EXPECT_FALSE(DataDirLock::Acquire(dir.path(), &error));
    EXPECT_NE(error.find("process 4242"), std::string::npos) << error;
    EXPECT_NE(error.find(dir.path().string()), std::string::npos) << error;
    EXPECT_FALSE(DataDirLock::Held());
    // Closing the only descriptor of that open file gives up its lock, so the next Acquire
    // succeeds. The file with the old number in it does not stand in the way; only the lock
    // counts.
    close(fd);
    EXPECT_TRUE(DataDirLock::Acquire(dir.path(), &error)) << error;
    DataDirLock::Release();
}

TEST(OrderedJsonReader, KeepsOrderTakesTheLastOfATwiceNamedMemberAndRefusesNonJson) {
    auto json = ReadOrderedJson(R"({"b":1,"a":{"y":[1,{"z":2}],"x":null},"b":3,"c":"t"})");
    ASSERT_TRUE(json);
    // "b" keeps its first place but takes its last value, 3. Inside the nested object "y" stays
    // ahead of "x", where a sorting reader would swap them.
    EXPECT_EQ(json->dump(), R"({"b":3,"a":{"y":[1,{"z":2}],"x":null},"c":"t"})");
    // Covers text that ends too early, a missing value, a trailing comma, a brace left over after
    // a complete object, and a broken keyword.
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1}}", "nul"}) {
        std::string error;
        EXPECT_FALSE(ReadOrderedJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // A bare number is a complete JSON text too, so the top level need not be an object or an
    // array.
    auto scalar = ReadOrderedJson("42");
    ASSERT_TRUE(scalar);
    EXPECT_EQ(*scalar, 42);
}

}  // namespace
}  // namespace lt::platform
