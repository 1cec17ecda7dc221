#pragma once
// Shared helpers of the art suite: a scratch folder per test, PNG and JSON readers, and the
// albums the tests draw with.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/art.hpp"
#include "art/palette.hpp"

namespace art_test {

namespace fs = std::filesystem;
using namespace contentgen::art;

// A fresh folder below the system's temporary folder, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& name);
    ~ScratchDir();
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

std::string ReadBytes(const fs::path& file);
nlohmann::json ReadJson(const fs::path& file);

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // premultiplied ARGB, row-major
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
Png ReadPng(const fs::path& file);

AlbumStyle LofiStyle();
AlbumStyle DiscoStyle();

}  // namespace art_test
