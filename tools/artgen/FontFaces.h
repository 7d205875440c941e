#pragma once

#include <cairo.h>

#include <string>

// Cairo font faces loaded straight from Debian's TrueType files, so text looks the same on every machine.
namespace artgen::FontFaces {

std::string dejavuPath(const std::string& fileName);
cairo_font_face_t* fromFile(const std::string& path);
cairo_font_face_t* bold();

}  // namespace artgen::FontFaces
