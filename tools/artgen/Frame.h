#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

namespace artgen {

// Draws into a context whose user space is the frame: (0,0) top-left, (w,h) bottom-right.
using DrawFn = std::function<void(cairo_t* cr, double w, double h)>;

// One named picture destined for a sheet.
class Frame {
public:
    Frame(std::string name, int width, int height, const DrawFn& draw);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_.get(); }

private:
    std::string name_;
    int width_;
    int height_;
    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace artgen
