/*
 * Gives the art tests a scratch folder, reads the files they wrote back as bytes, JSON or pixels,
 * and supplies two fixed album styles. The readers throw on a missing or undecodable file, so a
 * test stops there instead of comparing empty data. A global test environment frees the font
 * caches once all tests have run.
 */
#include "art_test_support.hpp"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

namespace art_test {

namespace {

// Cairo and fontconfig keep font caches for the life of the process; releasing them at the end
// keeps the leak checker's report about our own code.
class ReleaseFontCaches : public ::testing::Environment {
public:
    // Cairo goes first: its cached fonts still hold fontconfig objects, which must be released
    // before FcFini.
    void TearDown() override {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

// Registered during static initialization, before the tests run; GoogleTest takes ownership of the
// object and deletes it.
[[maybe_unused]] ::testing::Environment* const kReleaseFontCaches =
    ::testing::AddGlobalTestEnvironment(new ReleaseFontCaches);

}  // namespace

// The process id keeps parallel runs apart, but two live objects with the same name in one process
// would share a folder.
ScratchDir::ScratchDir(const std::string& name)
    : _path(fs::temp_directory_path() / ("lt_art_" + name + "_" + std::to_string(::getpid()))) {
    // An aborted run may have left files under the same name and process id.
    fs::remove_all(_path);
    fs::create_directories(_path);
}

ScratchDir::~ScratchDir() {
    // The overload with an error code does not throw on a failed removal, as a destructor must
    // not.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("missing " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json ReadJson(const fs::path& file) {
    return nlohmann::json::parse(ReadBytes(file));
}

Png ReadPng(const fs::path& file) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.string().c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // A failed load still returns a surface object, which has to be released before throwing.
        cairo_surface_destroy(s);
        throw std::runtime_error("not a PNG: " + file.string());
    }
    cairo_surface_t* argb = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, s, 0, 0);
    // SOURCE copies colour and alpha as they are instead of blending them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(argb);
    Png png;
    png.width = cairo_image_surface_get_width(argb);
    png.height = cairo_image_surface_get_height(argb);
    const int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    for (int y = 0; y < png.height; ++y) {
        // The stride counts bytes and may exceed 4 * width, so each row is located by it and only
        // its visible pixels are copied.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        png.pixels.insert(png.pixels.end(), row, row + png.width);
    }
    cairo_surface_destroy(argb);
    cairo_surface_destroy(s);
    return png;
}

AlbumStyle LofiStyle() {
    return {"album_lofi", "Midnight Noodles", Hex(0xff7eb6), Hex(0x7ad7f0), Hex(0xffd166), "lofi"};
}
AlbumStyle DiscoStyle() {
    return {"album_disco", "Glitter Groove", Hex(0x9b5cff), Hex(0xff5fa2), Hex(0x4fe3ff), "disco"};
}

}  // namespace art_test
