#pragma once

#include "AssetIndex.h"

#include <cstdint>
#include <filesystem>
#include <vector>

// A PNG decoded to 32-bit RGBA with SDL_image, for comparing pixels of frames.
class DecodedImage {
public:
    explicit DecodedImage(const std::filesystem::path& path);

    bool valid() const { return width_ > 0; }
    // True when the two rectangles (of equal size) hold the same pixels.
    bool samePixels(const FrameRect& a, const FrameRect& b) const;
    // True when every pixel of the rectangle is fully transparent.
    bool blank(const FrameRect& r) const;
    // True when every pixel of the rectangle is fully opaque.
    bool opaque(const FrameRect& r) const;

private:
    std::uint32_t at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
