#pragma once
// Appends records, one JSON object per line, to a file of the data directory (analytics.jsonl,
// attribution.jsonl). Safe from any thread; each line is written whole and flushed.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace lt::platform {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : _fileName(std::move(fileName)) {}

    // Paths::DataDir() / file name, resolved at each call so that a changed data directory is
    // honoured.
    std::filesystem::path Path() const;
    // Returns false (with a log line) when the file cannot be written.
    bool Append(const nlohmann::ordered_json& record) const;

private:
    std::string _fileName;
};

}  // namespace lt::platform
