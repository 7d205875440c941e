#pragma once

#include "platform/render/PixelFormat.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// An RGBA image plus the SDL textures uploaded from it, one per renderer. A texture made from
// PNG bytes keeps the bytes instead of the pixels (or, made from a source, not even the bytes):
// it knows its size from the PNG header, decodes when its pixels are first needed, drops its own
// copy of them once they are uploaded, and can let everything go again (release) because it can
// always decode anew.
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Takes ownership of the surface (converted to RGBA when needed); nullptr gives nullptr.
  static TexturePtr fromSurface(SDL_Surface* surface);
  // PNG or JPEG bytes decoded now; nullptr when they do not decode.
  static TexturePtr fromEncoded(std::string_view bytes);
  // PNG bytes decoded when first needed; any other image is decoded now. nullptr when the bytes
  // are no image (or, for a PNG, when its header gives no size).
  static TexturePtr fromEncodedLazily(std::string bytes);
  // Gives a picture's bytes again, or nothing when they cannot be had.
  using ByteSource = std::function<std::optional<std::string>()>;
  static constexpr std::size_t kPngHeadSize = 24;
  // A PNG whose first kPngHeadSize bytes are `head`, its bytes taken from `source` only when its
  // pixels are needed (first, and after each release). nullptr when `head` is no PNG header.
  static TexturePtr fromPngSource(std::string_view head, ByteSource source);
  static TexturePtr createBlank(int width, int height);

  static void setDefaultPixelFormat(PixelFormat format);
  static PixelFormat getDefaultPixelFormat();

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  PixelFormat getPixelFormat() const { return format_; }
  // The pixels, decoded first when needed; nullptr when the kept bytes do not decode.
  SDL_Surface* getSurface() const;

  // Call after writing into the surface so renderers upload it again. From then on the texture
  // keeps its pixels: its bytes no longer say what it shows.
  void markDirty();
  // The SDL texture for this renderer, in the given pixel format, created or refreshed on demand;
  // nullptr on failure. Counts as a use in the current frame.
  SDL_Texture* textureFor(SDL_Renderer* renderer, Uint32 format = SDL_PIXELFORMAT_RGBA32) const;
  // Whether every pixel of the last upload is fully opaque: such a picture drawn at full opacity
  // needs no blending, and the software renderer copies it several times faster.
  bool isOpaque() const { return opaque_; }
  // Drops the pixels and every upload when they can be decoded again; false when they cannot.
  bool release();
  // Whether pixels or uploads of them are held now.
  bool holdsPixels() const { return surface_ || !uploads_.empty(); }
  bool canRelease() const { return !encoded_.empty() || source_; }

  // Decodes, several at a time, the pictures among `textures` that hold no pixels yet: a screen's
  // first frame can need ten sheets at once. Given a renderer that takes ARGB8888, they are
  // uploaded to it as well.
  static void decodeTogether(std::span<const Texture* const> textures, SDL_Renderer* renderer = nullptr,
                             Uint32 format = SDL_PIXELFORMAT_RGBA32);

  // Frames count the uses of textures: the renderer starts each frame with nextFrame().
  static void nextFrame();
  static std::uint64_t currentFrame() { return frameCount(); }
  std::uint64_t getLastUse() const { return lastUse_; }
  // Counts as a use in the current frame without decoding anything.
  void markUsed() const { lastUse_ = frameCount(); }

  // Drops every SDL texture made for this renderer (called when the renderer goes away).
  static void releaseRenderer(SDL_Renderer* renderer);

 private:
  Texture(SDL_Surface* surface, int width, int height);

  struct Upload {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::uint64_t version;
  };

  // One picture decoded with others: its bytes, its pixels, and the texture they go to.
  struct DecodeJob {
    const Texture* texture = nullptr;
    std::optional<std::string> bytes;  // read from the source, when the texture keeps none
    SDL_Surface* surface = nullptr;
    SDL_Texture* upload = nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    bool written = false;
    bool opaque = false;

    std::string_view encoded() const;
    void finish(SDL_Renderer* renderer);
  };

  static std::uint64_t& frameCount();
  static std::vector<DecodeJob> decodeJobs(std::span<const Texture* const> textures);
  static constexpr std::size_t kDecodeThreads = 8;

  bool decode() const;
  bool adopt(SDL_Surface* decoded) const;
  SDL_Texture* upload(SDL_Renderer* renderer, Uint32 format) const;
  SDL_Texture* createUpload(SDL_Renderer* renderer, Uint32 format) const;
  void dropUploads() const;

  mutable SDL_Surface* surface_;
  int width_;
  int height_;
  PixelFormat format_;
  std::string encoded_;  // the PNG bytes of a texture that decodes on demand
  ByteSource source_;    // or where to get them
  mutable bool undecodable_ = false;
  mutable bool opaque_ = false;
  std::uint64_t version_ = 0;
  mutable std::uint64_t lastUse_ = 0;
  mutable std::vector<Upload> uploads_;
};

}  // namespace platform
