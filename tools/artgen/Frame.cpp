/*
 * Allocates a surface that starts fully transparent and runs the draw callback once, inside the
 * constructor, so callbacks may capture the caller's locals by reference.
 */
#include "tools/artgen/Frame.h"

#include <stdexcept>

namespace artgen {

Frame::Frame(std::string name, int width, int height, const DrawFn& draw)
    : name_(std::move(name)), width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot allocate frame " + name_);
    }
    cairo_t* cr = cairo_create(surface_.get());
    draw(cr, width, height);
    cairo_destroy(cr);
    // Completes pending drawing before others read the pixels.
    cairo_surface_flush(surface_.get());
}

}  // namespace artgen
