#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

// Writes generated files, creating folders on the way; any failure ends the tool with an error.
namespace artgen::OutputFile {

void writeText(const std::filesystem::path& path, const std::string& bytes);
void writePng(const std::filesystem::path& path, cairo_surface_t* surface);

}  // namespace artgen::OutputFile
