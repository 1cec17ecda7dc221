#pragma once
// A Cairo image surface with its drawing context, owned together, and the PNG writer every
// picture of the generator goes through.
#include <cairo.h>

#include <filesystem>

namespace contentgen::art {

class Canvas {
public:
    // `alpha` false gives an opaque RGB picture (smaller PNGs for full-screen backgrounds).
    Canvas(int width, int height, bool alpha = true);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return _cr; }
    cairo_surface_t* Surface() const { return _surface; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // Writes `root / relative` (creating folders); throws std::runtime_error naming the file.
    void WritePng(const std::filesystem::path& root, const std::filesystem::path& relative) const;
    void WritePng(const std::filesystem::path& file) const;

private:
    int _width, _height;
    cairo_surface_t* _surface;
    cairo_t* _cr;
};

// Turns the picture towards grey (amount 0..1) and darkens it (0..1), keeping its alpha.
void Desaturate(Canvas& canvas, double amount, double darken);

// Writes a copy of a PNG scaled to `width` pixels wide (proportional height): small previews.
void WriteScaledPng(const std::filesystem::path& source, const std::filesystem::path& target,
                    int width);

// Scoped cairo_save / cairo_restore.
class SavedState {
public:
    explicit SavedState(cairo_t* cr) : _cr(cr) { cairo_save(cr); }
    ~SavedState() { cairo_restore(_cr); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* _cr;
};

}  // namespace contentgen::art
