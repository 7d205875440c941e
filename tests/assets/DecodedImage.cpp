/*
 * Loads a picture, converts it to one 32-bit layout and keeps a packed copy that the rectangle
 * queries read. A failed load or conversion leaves the width at zero, so callers check valid()
 * first. Pixel access has no bounds check: rectangles must lie inside the picture.
 */
#include "DecodedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

DecodedImage::DecodedImage(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return;
    width_ = rgba->w;
    height_ = rgba->h;
    pixels_.resize(size_t(width_) * size_t(height_));
    for (int y = 0; y < height_; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than width times
        // 4.
        std::memcpy(&pixels_[size_t(y) * size_t(width_)], static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    size_t(width_) * 4);
    }
    SDL_FreeSurface(rgba);
}

bool DecodedImage::samePixels(const FrameRect& a, const FrameRect& b) const {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            if (at(a.x + x, a.y + y) != at(b.x + x, b.y + y)) return false;
        }
    }
    return true;
}

bool DecodedImage::blank(const FrameRect& r) const {
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            // The top byte is alpha on a little-endian machine: 0x80FFFFFF gives 0x80, which is
            // neither blank nor opaque.
            if ((at(r.x + x, r.y + y) >> 24) != 0) return false;
        }
    }
    return true;
}

bool DecodedImage::opaque(const FrameRect& r) const {
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            if ((at(r.x + x, r.y + y) >> 24) != 0xFF) return false;
        }
    }
    return true;
}
