/*
 * Validates PNG, WAV and Ogg files from their raw bytes, loading the whole file into a string
 * first. The integer helpers do no bounds checks, so the callers compare the size with the header
 * length before reading at fixed offsets. Checks run in order and the first failure decides the
 * answer.
 */
#include "AssetFormats.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace AssetFormats {

namespace {
// Each byte passes through uint8_t because a negative char would otherwise set the higher bits
// too. The bytes 00 00 01 00 give 256 here and 65536 in le32.
std::uint32_t be32(const std::string& s, size_t at) {
    return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}
std::uint32_t le32(const std::string& s, size_t at) {
    return std::uint32_t(std::uint8_t(s[at])) | (std::uint32_t(std::uint8_t(s[at + 1])) << 8) |
           (std::uint32_t(std::uint8_t(s[at + 2])) << 16) | (std::uint32_t(std::uint8_t(s[at + 3])) << 24);
}
std::uint16_t le16(const std::string& s, size_t at) {
    return std::uint16_t(std::uint8_t(s[at]) | (std::uint8_t(s[at + 1]) << 8));
}
}  // namespace

// A file that cannot be opened gives an empty string, which the size checks of the callers then
// reject.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::optional<ImageSize> pngSize(const std::filesystem::path& path) {
    std::string b = readFile(path);
    // 24 bytes cover the signature (8), chunk length and type (8), width (4) and height (4).
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    return ImageSize{int(be32(b, 16)), int(be32(b, 20))};
}

std::string wavProblem(const std::filesystem::path& path) {
    std::string b = readFile(path);
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return "not a RIFF/WAVE file";
    // The RIFF size leaves out its own first 8 bytes: a file of 1044 bytes must store 1036.
    if (le32(b, 4) + 8 != b.size()) return "RIFF size does not match the file size";
    if (b.compare(12, 4, "fmt ") != 0 || le16(b, 20) != 1) return "not PCM";
    if (le16(b, 34) != 16) return "not 16-bit";
    // The sample offsets below are fixed, so a longer fmt chunk or another chunk before data is
    // refused.
    if (b.compare(36, 4, "data") != 0) return "no data chunk after fmt";
    std::uint32_t data = le32(b, 40);
    if (data == 0 || data + 44 != b.size()) return "data size does not match the file size";
    int peak = 0;
    // Widening to int before abs lets the lowest sample, -32768, count as 32768.
    for (size_t at = 44; at + 1 < b.size(); at += 2) peak = std::max(peak, std::abs(int(std::int16_t(le16(b, at)))));
    if (peak < 1000) return "silent";
    return "";
}

std::string oggProblem(const std::filesystem::path& path) {
    std::string b = readFile(path);
    if (b.size() < 64 || b.compare(0, 4, "OggS") != 0) return "no Ogg page at the start";
    if (b.find("\x01vorbis") == std::string::npos) return "no Vorbis identification header";
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return "libvorbisfile cannot open it";
    double seconds = ov_time_total(&vf, -1);
    // Decode it all: a broken page or packet shows up here, not in the headers.
    char buffer[8192];
    int section = 0;
    long got = 0, total = 0;
    while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) total += got;
    // The decoder is released before the results are judged, so none of the returns below leaks
    // it; a negative got means the loop ended on an error, zero the end of the stream.
    ov_clear(&vf);
    if (got < 0) return "decoding failed";
    if (seconds < 8 || total == 0) return "shorter than a music loop";
    return "";
}

}  // namespace AssetFormats
