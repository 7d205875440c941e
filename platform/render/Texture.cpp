#include "platform/render/Texture.h"

#include "platform/render/ImageHeader.h"
#include "platform/render/PngDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>
#include <thread>
#include <utility>

namespace platform {


namespace {

PixelFormat defaultFormat = PixelFormat::RGBA8888;

// Every live texture, so a renderer that goes away can drop its uploads. Never destroyed: caches
// that are themselves statics still free textures while the program exits.
std::set<Texture*>& liveTextures() {
  static auto* textures = new std::set<Texture*>;
  return *textures;
}

SDL_Surface* toRgba(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  return surface;
}

bool allOpaque(const SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint8 alpha = 0xff;
    for (int x = 0; x < surface->w; ++x) alpha &= row[4 * x + 3];
    if (alpha != 0xff) return false;
  }
  return true;
}

static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "RGBA32 words are read as A, B, G, R from the top byte");

// Writes RGBA32 pixels as ARGB8888 (red and blue change places; the same bytes SDL's conversion
// gives) and tells whether every pixel is opaque: one pass over a picture instead of two.
bool copyAsArgb(const SDL_Surface* from, void* to, int toPitch) {
  Uint32 alpha = 0xff000000u;
  for (int y = 0; y < from->h; ++y) {
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from->pixels) + y * from->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + y * toPitch);
    for (int x = 0; x < from->w; ++x) {
      const Uint32 pixel = in[x];
      out[x] = (pixel & 0xff00ff00u) | ((pixel >> 16) & 0xffu) | ((pixel & 0xffu) << 16);
      alpha &= pixel;
    }
  }
  return alpha == 0xff000000u;
}

// Writes RGBA32 pixels in `format` and tells whether every pixel is opaque.
bool writeConverted(const SDL_Surface* from, Uint32 format, void* to, int toPitch) {
  if (format == SDL_PIXELFORMAT_ARGB8888) return copyAsArgb(from, to, toPitch);
  SDL_ConvertPixels(from->w, from->h, SDL_PIXELFORMAT_RGBA32, from->pixels, from->pitch, format, to, toPitch);
  return allOpaque(from);
}

bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Size {
  int width;
  int height;
};

// The picture size a PNG's header gives: the IHDR chunk always comes first.
std::optional<Size> pngSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(0, 8) != kPngSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  const std::uint32_t width = bigEndian(bytes, 16), height = bigEndian(bytes, 20);
  // The format caps both at 2^31 - 1; a texture needs them to fit an int and not be zero.
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return Size{static_cast<int>(width), static_cast<int>(height)};
}

// The general decoder reserves the whole picture a PNG's header announces before it reads a pixel:
// a PNG whose IDAT chunks cannot inflate to those pixels is refused first, or a few bytes could
// reserve gigabytes.
bool announcesMoreThanItHolds(std::string_view bytes) {
  const std::optional<Size> size = pngSize(bytes);
  if (!size || bytes.size() < 26) return true;
  const int depth = static_cast<unsigned char>(bytes[24]);
  // Samples a pixel for each colour type (grey, -, colour, palette, grey and alpha, -, colour and alpha).
  constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
  const auto colourType = static_cast<unsigned char>(bytes[25]);
  const int channels = colourType < std::size(kChannels) ? kChannels[colourType] : 0;
  if (channels == 0) return true;
  std::uint64_t held = 0;
  for (std::size_t at = 8; at + 12 <= bytes.size(); at += std::size_t{12} + bigEndian(bytes, at))
    if (bytes.substr(at + 4, 4) == "IDAT") held += std::min<std::uint64_t>(bigEndian(bytes, at), bytes.size() - at - 12);
  // The pixels alone, without each row's filter byte: less than the stream inflates to, interlaced or not.
  const std::uint64_t pixelBytes = std::uint64_t{static_cast<unsigned>(size->width)} *
                                   static_cast<unsigned>(size->height) * static_cast<unsigned>(depth * channels) / 8;
  return pixelBytes / PngDecoder::kMaxInflateRatio > held;
}

SDL_Surface* decodeBytes(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  if (SDL_Surface* surface = PngDecoder::decode(bytes)) return toRgba(surface);
  // The general decoder is given only the kinds pictures come in (PNG and JPEG, told by their
  // headers), no wider or taller than a texture can be, and reads each as its kind only: the system's
  // loaders of other kinds are never reached.
  const std::optional<ImageHeader> header = ImageHeader::read(bytes);
  if (!header || header->width > PngDecoder::kMaxSide || header->height > PngDecoder::kMaxSide) return nullptr;
  const bool png = header->format == ImageHeader::Format::Png;
  if (png && (!ImageHeader::pngChunksFit(bytes) || announcesMoreThanItHolds(bytes))) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  SDL_Surface* surface = png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
  SDL_RWclose(stream);
  return toRgba(surface);
}

}  // namespace

Texture::Texture(SDL_Surface* surface, int width, int height)
    : surface_(surface), width_(width), height_(height), format_(defaultFormat) {
  liveTextures().insert(this);
}

Texture::~Texture() {
  liveTextures().erase(this);
  dropUploads();
  SDL_FreeSurface(surface_);
}

TexturePtr Texture::fromSurface(SDL_Surface* surface) {
  surface = toRgba(surface);
  if (!surface) return nullptr;
  return TexturePtr(new Texture(surface, surface->w, surface->h));
}

TexturePtr Texture::fromEncoded(std::string_view bytes) { return fromSurface(decodeBytes(bytes)); }

TexturePtr Texture::fromEncodedLazily(std::string bytes) {
  const std::optional<Size> size = pngSize(bytes);
  if (!size) return fromEncoded(bytes);
  TexturePtr texture(new Texture(nullptr, size->width, size->height));
  texture->encoded_ = std::move(bytes);
  return texture;
}

TexturePtr Texture::fromPngSource(std::string_view head, ByteSource source) {
  const std::optional<Size> size = pngSize(head);
  if (!size || !source) return nullptr;
  TexturePtr texture(new Texture(nullptr, size->width, size->height));
  texture->source_ = std::move(source);
  return texture;
}

TexturePtr Texture::createBlank(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  return fromSurface(surface);
}

void Texture::setDefaultPixelFormat(PixelFormat format) { defaultFormat = format; }

PixelFormat Texture::getDefaultPixelFormat() { return defaultFormat; }

std::uint64_t& Texture::frameCount() {
  static std::uint64_t frames = 0;
  return frames;
}

void Texture::nextFrame() { ++frameCount(); }

bool Texture::decode() const {
  if (surface_) return true;
  if (undecodable_ || !canRelease()) return false;
  if (!encoded_.empty()) {
    return adopt(decodeBytes(encoded_));
  }
  const std::optional<std::string> bytes = source_();
  return adopt(bytes ? decodeBytes(*bytes) : nullptr);
}

bool Texture::adopt(SDL_Surface* decoded) const {
  surface_ = decoded;
  // Frames were cut by the header's size: pixels of another size would be wrong everywhere.
  if (surface_ && (surface_->w != width_ || surface_->h != height_)) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  if (!surface_) {
    undecodable_ = true;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "a %dx%d picture does not decode: it shows nothing", width_, height_);
  }
  return surface_ != nullptr;
}

// The bytes are read here, one picture after another; the game's own kind of PNG is then decoded
// on several threads at once, each picture by one, largest first. Pictures going to a renderer in
// ARGB8888 are written into their textures there too, which this thread creates meanwhile: the
// conversion leaves the game thread, and no picture-sized copy is made between. Any other kind is
// left to decode() on this thread when the picture is drawn.
void Texture::decodeTogether(std::span<const Texture* const> textures, SDL_Renderer* renderer, Uint32 format) {
  std::vector<DecodeJob> jobs = decodeJobs(textures);
  const bool uploads = renderer && format == SDL_PIXELFORMAT_ARGB8888;
  std::atomic<std::size_t> next = 0;
  std::atomic<std::size_t> created = uploads ? 0 : jobs.size();
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      DecodeJob& job = jobs[i];
      std::optional<PngDecoder::Inflated> picture = PngDecoder::inflate(job.encoded());
      for (std::size_t ready = created.load(); ready <= i; ready = created.load()) created.wait(ready);
      if (!picture) continue;
      if (job.pixels && picture->width == job.texture->width_ && picture->height == job.texture->height_) {
        const std::optional<bool> opaque = PngDecoder::undoAsArgb(*picture, job.pixels, job.pitch);
        job.opaque = opaque.value_or(false);
        job.written = opaque.has_value();
      } else {
        job.surface = PngDecoder::toSurface(std::move(*picture));
      }
    }
  };
  const std::size_t helpers = std::min<std::size_t>(jobs.size(), kDecodeThreads) - (jobs.empty() ? 0 : 1);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
  if (uploads) {
    for (DecodeJob& job : jobs) {
      job.upload = job.texture->createUpload(renderer, format);
      if (job.upload && SDL_LockTexture(job.upload, nullptr, &job.pixels, &job.pitch) != 0) job.pixels = nullptr;
      created.fetch_add(1);
      created.notify_all();
    }
  }
  work();
  for (std::thread& thread : threads) thread.join();
  for (DecodeJob& job : jobs) job.finish(renderer);
}

// The pictures to decode together, with their bytes, largest first: one picture is decoded by
// one thread, so the largest bounds the wait.
std::vector<Texture::DecodeJob> Texture::decodeJobs(std::span<const Texture* const> textures) {
  std::vector<DecodeJob> jobs;
  std::set<const Texture*> taken;
  for (const Texture* texture : textures) {
    if (texture->holdsPixels() || texture->undecodable_ || !texture->canRelease()) continue;
    if (!taken.insert(texture).second) continue;
    DecodeJob job;
    job.texture = texture;
    if (texture->encoded_.empty()) {
      job.bytes = texture->source_();
      if (!job.bytes) continue;
    }
    jobs.push_back(std::move(job));
  }
  std::stable_sort(jobs.begin(), jobs.end(), [](const DecodeJob& a, const DecodeJob& b) {
    return static_cast<long long>(a.texture->width_) * a.texture->height_ >
           static_cast<long long>(b.texture->width_) * b.texture->height_;
  });
  return jobs;
}

// Taken where the bytes lie when decoded: a job is moved while the jobs are gathered and sorted,
// and a short string moves its bytes with it.
std::string_view Texture::DecodeJob::encoded() const {
  return bytes ? std::string_view(*bytes) : std::string_view(texture->encoded_);
}

void Texture::DecodeJob::finish(SDL_Renderer* renderer) {
  if (upload) SDL_UnlockTexture(upload);
  if (written) {
    texture->uploads_.push_back({renderer, upload, texture->version_});
    texture->opaque_ = opaque;
    return;
  }
  if (upload) SDL_DestroyTexture(upload);
  if (surface) texture->adopt(toRgba(surface));
}

SDL_Surface* Texture::getSurface() const { return decode() ? surface_ : nullptr; }

void Texture::markDirty() {
  ++version_;
  if (!canRelease()) return;
  decode();
  encoded_.clear();
  encoded_.shrink_to_fit();
  source_ = nullptr;
}

SDL_Texture* Texture::textureFor(SDL_Renderer* renderer, Uint32 format) const {
  markUsed();
  auto found = std::find_if(uploads_.begin(), uploads_.end(),
                            [renderer](const Upload& upload) { return upload.renderer == renderer; });
  if (found != uploads_.end() && found->version == version_) return found->texture;
  if (found != uploads_.end()) {
    SDL_DestroyTexture(found->texture);
    uploads_.erase(found);
  }
  SDL_Texture* texture = upload(renderer, format);
  // Pixels that can be decoded again are not worth a second copy beside the renderer's.
  if (texture && canRelease()) {
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }
  return texture;
}

SDL_Texture* Texture::upload(SDL_Renderer* renderer, Uint32 format) const {
  if (!decode()) return nullptr;
  SDL_Texture* texture = createUpload(renderer, format);
  if (!texture) return nullptr;
  if (format == SDL_PIXELFORMAT_RGBA32) {
    opaque_ = allOpaque(surface_);
    SDL_UpdateTexture(texture, nullptr, surface_->pixels, surface_->pitch);
  } else {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
      SDL_DestroyTexture(texture);
      return nullptr;
    }
    opaque_ = writeConverted(surface_, format, pixels, pitch);
    SDL_UnlockTexture(texture);
  }
  uploads_.push_back({renderer, texture, version_});
  return texture;
}

// Pictures in another order than their own are written into a streaming texture's memory, with
// no converted copy between; a software renderer keeps every texture in one surface either way and
// lets our own blitter read it.
SDL_Texture* Texture::createUpload(SDL_Renderer* renderer, Uint32 format) const {
  const bool streaming = format != SDL_PIXELFORMAT_RGBA32 || isSoftware(renderer);
  return SDL_CreateTexture(renderer, format, streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                           width_, height_);
}

bool Texture::release() {
  if (!canRelease()) return false;
  dropUploads();
  SDL_FreeSurface(surface_);
  surface_ = nullptr;
  return true;
}

void Texture::dropUploads() const {
  for (const Upload& upload : uploads_) SDL_DestroyTexture(upload.texture);
  uploads_.clear();
}

void Texture::releaseRenderer(SDL_Renderer* renderer) {
  for (Texture* texture : liveTextures()) {
    auto& uploads = texture->uploads_;
    for (const Upload& upload : uploads) {
      if (upload.renderer == renderer) SDL_DestroyTexture(upload.texture);
    }
    std::erase_if(uploads, [renderer](const Upload& upload) { return upload.renderer == renderer; });
  }
}

}  // namespace platform
