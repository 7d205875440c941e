/*
 * Decodes a PNG held in a string to raw rows and encodes those rows again with a restricted choice
 * of row filters. Both directions run in memory: libpng calls back into readBytes and writeBytes,
 * which find their data through the io pointer. A failure jumps to the setjmp in decode or encode,
 * becomes a false return there and reaches the caller as an empty optional.
 */
#include "tools/artgen/PngFilters.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace artgen::PngFilters {

namespace {

struct Reading {
    const std::string* bytes;
    std::size_t at;
};

void readBytes(png_structp png, png_bytep into, png_size_t count) {
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    // `at` never passes the end, so the subtraction cannot wrap. png_error does not return, so the
    // copy runs only when enough bytes are left.
    if (reading->bytes->size() - reading->at < count) png_error(png, "the picture ends early");
    std::memcpy(into, reading->bytes->data() + reading->at, count);
    reading->at += count;
}

void writeBytes(png_structp png, png_bytep from, png_size_t count) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(from), count);
}

void flushNothing(png_structp) {}

// libpng reports errors by a long jump: nothing here needs unwinding.
bool decode(png_structp png, png_infop info, Reading& reading) {
    // The jump target is valid only while this function runs, so libpng calls that may fail belong
    // after the setjmp and before the return. encode keeps the same rule.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reading, readBytes);
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

bool encode(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, int depth, int type,
            png_bytepp rows, std::string& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, writeBytes, flushNothing);
    png_set_IHDR(png, info, width, height, depth, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A mask of permitted filters, from which libpng picks row by row; it must be set before
    // writing starts.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

}  // namespace

std::optional<std::string> leftOrUpOnly(const std::string& png) {
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop readInfo = reader ? png_create_info_struct(reader) : nullptr;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop writeInfo = writer ? png_create_info_struct(writer) : nullptr;
    std::optional<std::string> out;
    Reading reading{&png, 0};
    if (readInfo && writeInfo && decode(reader, readInfo, reading)) {
        png_uint_32 width = 0, height = 0;
        int depth = 0, type = 0, interlace = 0;
        png_get_IHDR(reader, readInfo, &width, &height, &depth, &type, &interlace, nullptr, nullptr);
        std::string bytes;
        // The rows belong to readInfo, so the reader has to outlive encode. A half-written `bytes`
        // is dropped when encode fails.
        if (interlace == PNG_INTERLACE_NONE &&
            encode(writer, writeInfo, width, height, depth, type, png_get_rows(reader, readInfo), bytes)) {
            out = std::move(bytes);
        }
    }
    png_destroy_write_struct(&writer, &writeInfo);
    png_destroy_read_struct(&reader, &readInfo, nullptr);
    return out;
}

}  // namespace artgen::PngFilters
