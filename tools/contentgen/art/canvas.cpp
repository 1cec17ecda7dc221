#include "canvas.hpp"

#include <stdexcept>
#include <string>

namespace contentgen::art {

Canvas::Canvas(int width, int height, bool alpha)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height)),
      _cr(cairo_create(_surface)) {
    if (width <= 0 || height <= 0 || cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " picture");
    cairo_set_line_join(_cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(_cr);
    cairo_surface_destroy(_surface);
}

void Canvas::WritePng(const std::filesystem::path& root, const std::filesystem::path& relative) const {
    WritePng(root / relative);
}

void Canvas::WritePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    cairo_surface_flush(_surface);
    const cairo_status_t status = cairo_surface_write_to_png(_surface, file.string().c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
}

}  // namespace contentgen::art
