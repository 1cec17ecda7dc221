/*
 * Gives a test its own directory under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#pragma once
// A fresh directory per test, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace lt::platform::testing {

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer that then holds the
        // real name.
        std::string pattern = (std::filesystem::temp_directory_path() / "lt-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        _path = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace lt::platform::testing
