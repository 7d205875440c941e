/*
 * Saves generated text and images, with both routes ending in one binary write. A PNG is encoded
 * in memory and passed through PngFilters first, so a failure in either step throws before the
 * target file is touched.
 */
#include "tools/artgen/OutputFile.h"

#include "tools/artgen/PngFilters.h"

#include <fstream>
#include <optional>
#include <stdexcept>

namespace artgen::OutputFile {

void writeText(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // One check covers both steps: a failed open marks the stream as failed, and the write then
    // does nothing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

void writePng(const std::filesystem::path& path, cairo_surface_t* surface) {
    std::string encoded;
    // cairo delivers the image in pieces, so each call appends. The lambda captures nothing, as it
    // must convert to a plain function pointer; the string arrives through closure.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, append, &encoded) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode " + path.string());
    }
    const std::optional<std::string> refiltered = PngFilters::leftOrUpOnly(encoded);
    if (!refiltered) throw std::runtime_error("cannot filter " + path.string());
    writeText(path, *refiltered);
}

}  // namespace artgen::OutputFile
