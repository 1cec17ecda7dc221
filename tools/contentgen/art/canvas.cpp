/*
 * Wraps a Cairo image surface and its context, and edits or rescales pictures built on it. Drawing
 * goes through the context, while Desaturate changes the pixels in memory directly and so has to
 * flush before and mark the surface dirty after. WriteScaledPng draws a loaded PNG into a new
 * Canvas and saves it with WritePng.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace contentgen::art {

// The context is created from `_surface`, so that member must stay declared before `_cr`.
Canvas::Canvas(int width, int height, bool alpha)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width,
                                          height)),
      _cr(cairo_create(_surface)) {
    if (width <= 0 || height <= 0 || cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " picture");
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

void Canvas::WritePng(const std::filesystem::path& root,
                      const std::filesystem::path& relative) const {
    WritePng(root / relative);
}

void Canvas::WritePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(_surface);
    const cairo_status_t status = cairo_surface_write_to_png(_surface, file.string().c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string() + ": " +
                                 cairo_status_to_string(status));
}

void WriteScaledPng(const std::filesystem::path& source, const std::filesystem::path& target,
                    int width) {
    cairo_surface_t* in = cairo_image_surface_create_from_png(source.string().c_str());
    if (cairo_surface_status(in) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(in);
        throw std::runtime_error("cannot read " + source.string());
    }
    const double scale = static_cast<double>(width) / cairo_image_surface_get_width(in);
    // A 1000x500 source at width 200 gets scale 0.2 and height 100; very flat pictures keep at
    // least one row.
    const int height =
        std::max(1, static_cast<int>(std::lround(cairo_image_surface_get_height(in) * scale)));
    Canvas out(width, height, cairo_image_surface_get_format(in) != CAIRO_FORMAT_RGB24);
    // The scale must be set before the source, because Cairo fixes the source's placement with the
    // transform in force at that moment. The filter belongs to the source pattern, so it is set
    // after it.
    cairo_scale(out.Cr(), scale, scale);
    cairo_set_source_surface(out.Cr(), in, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(out.Cr()), CAIRO_FILTER_BEST);
    cairo_paint(out.Cr());
    cairo_surface_destroy(in);
    out.WritePng(target);
}

void Desaturate(Canvas& canvas, double amount, double darken) {
    cairo_surface_t* s = canvas.Surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < canvas.Height(); ++y) {
        // Rows are found by stride, which may be larger than the width times four.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::uint32_t p = row[x];
            const double a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            const double l = 0.299 * r + 0.587 * g + 0.114 * b;
            // Moves the channel towards the luminance `l`, then darkens it. Cairo's ARGB32 colours
            // are premultiplied, so none may exceed alpha. Opaque pure red with amount 1 and
            // darken 0.5 has l = 76.2 and ends at 38 in each channel.
            auto channel = [&](double c) {
                const double v = (c + (l - c) * amount) * (1 - darken);
                return static_cast<std::uint32_t>(
                    std::clamp(std::lround(v), 0L, static_cast<long>(a)));
            };
            row[x] = (static_cast<std::uint32_t>(a) << 24) | (channel(r) << 16) |
                     (channel(g) << 8) | channel(b);
        }
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace contentgen::art
