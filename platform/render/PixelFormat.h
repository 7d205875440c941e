#pragma once

namespace platform {

// Texture pixel formats the game can ask for. Every image is decoded to RGBA8888;
// the format is recorded on the texture so callers can read back what was asked.
enum class PixelFormat { RGBA8888, RGB888, RGBA4444, RGB5A1, RGB565, A8 };

}  // namespace platform
