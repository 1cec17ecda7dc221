#pragma once
// A small, valid content folder built in a temporary directory: four albums of one track each,
// a bank with their sounds, stand-in pictures and a performer skeleton. Tests change the JSON
// before Write() to make one thing wrong.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace lt::testing {

class ContentFixture {
public:
    ContentFixture();
    ~ContentFixture();

    // Every record file by its path relative to the content folder.
    nlohmann::json& File(const std::string& relative) { return _files[relative]; }
    nlohmann::json& Album(int i) {
        return _files["records/albums/a" + std::to_string(i) + ".json"];
    }
    const std::filesystem::path& Dir() const { return _dir; }

    // Writes every file (and the pictures, samples and skeleton they name) to Dir().
    void Write();
    // Removes a file after Write().
    void Remove(const std::string& relative) { std::filesystem::remove(_dir / relative); }

    static std::string SoundHex(int n);  // a sound id present in the bank

private:
    std::filesystem::path _dir;
    nlohmann::json _files = nlohmann::json::object();
};

}  // namespace lt::testing
