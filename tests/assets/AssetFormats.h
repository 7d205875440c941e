#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Byte-level checks of the packaged file formats, independent of the game's loaders.
namespace AssetFormats {

struct ImageSize {
    int width = 0, height = 0;
};

std::string readFile(const std::filesystem::path& path);
// Width and height from a PNG header, or nothing when the bytes are not a PNG.
std::optional<ImageSize> pngSize(const std::filesystem::path& path);
// Empty when the file is audible 16-bit PCM WAVE with consistent chunk sizes, else what is wrong.
std::string wavProblem(const std::filesystem::path& path);
// Empty when the file is an Ogg Vorbis stream that decodes to the end and lasts a music loop, else what is wrong.
std::string oggProblem(const std::filesystem::path& path);

}  // namespace AssetFormats
