#include "platform/render/SdlDrawContext.h"

#include "platform/render/ScaledBlitter.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace platform {

namespace {

SDL_BlendMode sdlBlendOf(BlendFunc blend) {
  switch (blend) {
    case BlendFunc::Additive: return SDL_BLENDMODE_ADD;
    case BlendFunc::Multiply: return SDL_BLENDMODE_MOD;
    case BlendFunc::Opaque: return SDL_BLENDMODE_NONE;
    case BlendFunc::Normal: break;
  }
  return SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlDrawContext::SdlDrawContext(SDL_Renderer* renderer, int screenWidth, int screenHeight, Uint32 uploadFormat)
    : renderer_(renderer),
      screenWidth_(static_cast<float>(screenWidth)),
      screenHeight_(static_cast<float>(screenHeight)),
      uploadFormat_(uploadFormat) {}

SdlDrawContext::~SdlDrawContext() { flush(); }

void SdlDrawContext::drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, BlendFunc blend) {
  add(texture, vertices, indices, blend, std::nullopt);
}

void SdlDrawContext::drawTrianglesInRect(const Texture* texture, std::span<const Vertex> vertices,
                                         std::span<const int> indices, BlendFunc blend, const PixelRect& clip) {
  if (!clip.empty()) add(texture, vertices, indices, blend, clip);
}

void SdlDrawContext::add(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                         BlendFunc blend, const std::optional<PixelRect>& clip) {
  if (indices.empty()) return;
  if (isOffScreen(vertices, screenWidth_, screenHeight_)) {
    // Still in use, so that a sheet scrolled out of sight is kept rather than decoded anew.
    if (texture) texture->markUsed();
    return;
  }
  if (!indices_.empty() && (texture != texture_ || blend != blend_ || clip != clip_)) flush();
  texture_ = texture;
  blend_ = blend;
  clip_ = clip;
  const int base = static_cast<int>(vertices_.size());
  for (const Vertex& v : vertices) {
    vertices_.push_back(SDL_Vertex{SDL_FPoint{v.x, screenHeight_ - v.y}, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                   SDL_FPoint{v.u, v.v}});
  }
  const int count = static_cast<int>(vertices.size());
  const std::size_t firstTriangle = splits_.size();
  int splits = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || a >= count || b < 0 || b >= count || c < 0 || c >= count) continue;
    indices_.insert(indices_.end(), {base + a, base + b, base + c});
    splits = std::max(splits, splitsNeeded(base + a, base + b, base + c, texture));
    splits_.push_back(0);
  }
  // One call's triangles are split alike, so the edges they share meet without cracks.
  std::fill(splits_.begin() + static_cast<std::ptrdiff_t>(firstTriangle), splits_.end(), splits);
}

// Only whole calls are dropped: SDL copies a call's rectangles the same with or without its
// neighbours, so what shows does not change.
bool SdlDrawContext::isOffScreen(std::span<const Vertex> vertices, float screenWidth, float screenHeight) {
  if (vertices.empty()) return true;
  float left = vertices[0].x, right = left, bottom = vertices[0].y, top = bottom;
  for (const Vertex& v : vertices) {
    left = std::min(left, v.x);
    right = std::max(right, v.x);
    bottom = std::min(bottom, v.y);
    top = std::max(top, v.y);
  }
  return right <= 0 || top <= 0 || left >= screenWidth || bottom >= screenHeight;
}

namespace {

using Triangle = std::array<int, 3>;

double doubleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                   double(b.position.y - a.position.y) * (c.position.x - a.position.x));
}

SDL_Vertex midpoint(const SDL_Vertex& p, const SDL_Vertex& q) {
  const auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((int(x) + int(y) + 1) / 2); };
  return SDL_Vertex{SDL_FPoint{(p.position.x + q.position.x) / 2, (p.position.y + q.position.y) / 2},
                    SDL_Color{mid(p.color.r, q.color.r), mid(p.color.g, q.color.g), mid(p.color.b, q.color.b),
                              mid(p.color.a, q.color.a)},
                    SDL_FPoint{(p.tex_coord.x + q.tex_coord.x) / 2, (p.tex_coord.y + q.tex_coord.y) / 2}};
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// SDL's software renderer copies two triangles in a row as one rectangle when they share two
// corners and look like its halves; it copies exactly the upright rectangles split along the
// top-left to bottom-right diagonal, in one colour. This finds those (y grows down here).
bool SdlDrawContext::isCopiedAsRectangle(const Triangle& first, const Triangle& second) const {
  return copiedCorners(first, second).has_value();
}

// The copied rectangle's top-left and bottom-right corners, when the two triangles make one.
std::optional<std::array<int, 2>> SdlDrawContext::copiedCorners(const Triangle& first, const Triangle& second) const {
  int shared = 0;
  for (int p : first) shared += (p == second[0] || p == second[1] || p == second[2]) ? 1 : 0;
  if (shared != 2) return std::nullopt;
  const auto at = [this](int i) -> const SDL_Vertex& { return vertices_[static_cast<std::size_t>(i)]; };
  const auto corner = [&](bool least) {
    for (int k : second) {
      bool extreme = true;
      for (int other : second) {
        const SDL_FPoint p = at(k).position, q = at(other).position;
        extreme = extreme && (least ? (p.x <= q.x && p.y <= q.y) : (p.x >= q.x && p.y >= q.y));
      }
      if (extreme) return k;
    }
    return -1;
  };
  const int topLeft = corner(true), bottomRight = corner(false);
  if (topLeft < 0 || bottomRight < 0 || topLeft == bottomRight) return std::nullopt;
  const auto otherOf = [&](const Triangle& t) {
    for (int k : t) {
      if (k != topLeft && k != bottomRight) return k;
    }
    return -1;
  };
  const int c = otherOf(second), c2 = otherOf(first);
  if (c < 0 || c2 < 0) return std::nullopt;
  const SDL_FPoint tl = at(topLeft).position, br = at(bottomRight).position;
  const auto isCorner = [&](SDL_FPoint p, bool topRight) {
    return topRight ? (p.x == br.x && p.y == tl.y) : (p.x == tl.x && p.y == br.y);
  };
  const SDL_FPoint pc = at(c).position, pc2 = at(c2).position;
  if (!((isCorner(pc, true) && isCorner(pc2, false)) || (isCorner(pc, false) && isCorner(pc2, true)))) {
    return std::nullopt;
  }
  for (int k : {topLeft, bottomRight, c, c2}) {
    if (!sameColour(at(k).color, at(topLeft).color)) return std::nullopt;
    if (at(k).tex_coord.x < 0 || at(k).tex_coord.x > 1) return std::nullopt;
  }
  return std::array<int, 2>{topLeft, bottomRight};
}

// SDL's rasteriser works out texel places in 32-bit integers from a triangle's area times a
// texel coordinate, which overflows (and crashes) for large triangles cut from a large sheet:
// those are drawn as quarters, quarters of quarters..., the same picture.
int SdlDrawContext::splitsNeeded(int a, int b, int c, const Texture* texture) const {
  if (!texture) return 0;
  const double texels = std::max(texture->getPixelsWide(), texture->getPixelsHigh());
  double area = doubleArea(vertices_[static_cast<std::size_t>(a)], vertices_[static_cast<std::size_t>(b)],
                           vertices_[static_cast<std::size_t>(c)]);
  int splits = 0;
  while (area * texels >= kMaxAreaTimesTexels && area >= 2) {
    area /= 4;
    ++splits;
  }
  return splits;
}

// Every triangle that is not half of a copied rectangle is rasterised. Its corners are copied,
// so that it shares none with its neighbours and is never taken for half a rectangle.
void SdlDrawContext::addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int splits,
                                 std::vector<int>& out) {
  if (splits <= 0) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {a, b, c});
    out.insert(out.end(), {first, first + 1, first + 2});
    return;
  }
  const SDL_Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  addTriangle(a, ab, ca, splits - 1, out);
  addTriangle(ab, b, bc, splits - 1, out);
  addTriangle(ca, bc, c, splits - 1, out);
  addTriangle(ab, bc, ca, splits - 1, out);
}

// The batch as SDL walks it: a triangle and the next either make a copied rectangle, kept as
// they are, or the first is rasterised.
std::vector<int> SdlDrawContext::arrangeBatch() {
  std::vector<int> out;
  out.reserve(indices_.size());
  std::optional<std::size_t> pending;
  const auto triangle = [this](std::size_t t) {
    return Triangle{indices_[3 * t], indices_[3 * t + 1], indices_[3 * t + 2]};
  };
  const auto rasterise = [&](std::size_t t) {
    const Triangle corners = triangle(t);
    const SDL_Vertex a = vertices_[static_cast<std::size_t>(corners[0])];
    const SDL_Vertex b = vertices_[static_cast<std::size_t>(corners[1])];
    const SDL_Vertex c = vertices_[static_cast<std::size_t>(corners[2])];
    addTriangle(a, b, c, splits_[t], out);
  };
  for (std::size_t t = 0; t < splits_.size(); ++t) {
    if (!pending) {
      pending = t;
      continue;
    }
    if (isCopiedAsRectangle(triangle(*pending), triangle(t))) {
      const Triangle first = triangle(*pending), second = triangle(t);
      out.insert(out.end(), first.begin(), first.end());
      out.insert(out.end(), second.begin(), second.end());
      pending.reset();
      continue;
    }
    rasterise(*pending);
    pending = t;
  }
  if (pending) rasterise(*pending);
  return out;
}

// Blending an opaque texel at full opacity gives the texel itself: the copy is the same picture
// without the per-pixel blend.
bool SdlDrawContext::copiesWithoutBlending() const {
  return blend_ == BlendFunc::Normal && texture_ && texture_->isOpaque() &&
         std::all_of(vertices_.begin(), vertices_.end(), [](const SDL_Vertex& v) { return v.color.a == 255; });
}

void SdlDrawContext::startFrame(SDL_Color colour) { pendingClear_ = colour; }

void SdlDrawContext::clearIfPending() {
  if (!pendingClear_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, pendingClear_->r, pendingClear_->g, pendingClear_->b, pendingClear_->a);
  SDL_RenderClear(renderer_);
  pendingClear_.reset();
}

// An unblended copy writes its pixels whatever the target held; the batch's first two triangles
// are one copy when they make a rectangle (arrangeBatch keeps it first and whole, unsplit).
bool SdlDrawContext::overwritesWholeTarget(SDL_BlendMode blend) const {
  if (blend != SDL_BLENDMODE_NONE || clip_ || !directTarget_ || !texture_ || indices_.size() < 6) return false;
  const auto corners = copiedCorners(Triangle{indices_[0], indices_[1], indices_[2]},
                                     Triangle{indices_[3], indices_[4], indices_[5]});
  const std::optional<ScaledBlitter::Copy> copy = corners ? copyOf(*corners, blend) : std::nullopt;
  if (!copy || copy->from.w <= 0 || copy->from.h <= 0) return false;
  const SDL_Rect& to = copy->to;
  return to.x == 0 && to.y == 0 && to.w == directTarget_->w && to.h == directTarget_->h;
}

void SdlDrawContext::flush() {
  if (indices_.empty()) {
    clearIfPending();
    vertices_.clear();
    splits_.clear();
    return;
  }
  SDL_Texture* sdlTexture = texture_ ? texture_->textureFor(renderer_, uploadFormat_) : nullptr;
  if (sdlTexture || !texture_) {
    const SDL_BlendMode blend = copiesWithoutBlending() ? SDL_BLENDMODE_NONE : sdlBlendOf(blend_);
    if (sdlTexture && overwritesWholeTarget(blend)) pendingClear_.reset();
    clearIfPending();
    if (clip_) {
      const SDL_Rect rect = sdlClip();
      SDL_RenderSetClipRect(renderer_, &rect);
    }
    if (sdlTexture) {
      SDL_SetTextureBlendMode(sdlTexture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    const std::vector<int> batch = arrangeBatch();
    if (sdlTexture && directTarget_) {
      drawBatchWithBlitter(sdlTexture, blend, batch);
    } else {
      submit(sdlTexture, batch);
    }
    if (clip_) SDL_RenderSetClipRect(renderer_, nullptr);
  }
  vertices_.clear();
  indices_.clear();
  splits_.clear();
}

void SdlDrawContext::submit(SDL_Texture* sdlTexture, std::span<const int> batch) {
  if (batch.empty()) return;
  SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), static_cast<int>(vertices_.size()), batch.data(),
                     static_cast<int>(batch.size()));
  ++geometryCalls_;
}

// The rectangles SDL would scale are drawn by the blitter, in their turn: what SDL has queued
// before one is drawn first.
void SdlDrawContext::drawBatchWithBlitter(SDL_Texture* sdlTexture, SDL_BlendMode blend, std::span<const int> batch) {
  const SDL_Rect clip = clip_ ? sdlClip() : SDL_Rect{0, 0, directTarget_->w, directTarget_->h};
  const SDL_Rect bounds{0, 0, texture_->getPixelsWide(), texture_->getPixelsHigh()};
  std::vector<int> pending;
  std::size_t i = 0;
  while (i < batch.size()) {
    const auto corners = i + 5 < batch.size() ? copiedCorners(Triangle{batch[i], batch[i + 1], batch[i + 2]},
                                                              Triangle{batch[i + 3], batch[i + 4], batch[i + 5]})
                                              : std::nullopt;
    const std::optional<ScaledBlitter::Copy> copy = corners ? copyOf(*corners, blend) : std::nullopt;
    if (copy && ScaledBlitter::takes(bounds, *directTarget_, clip, *copy)) {
      submit(sdlTexture, pending);
      pending.clear();
      SDL_RenderFlush(renderer_);
      void* pixels = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(sdlTexture, nullptr, &pixels, &pitch) == 0) {
        ScaledBlitter::draw(pixels, pitch, *directTarget_, *copy);
        SDL_UnlockTexture(sdlTexture);
        i += 6;
        continue;
      }
    }
    const std::size_t taken = corners ? 6 : 3;
    pending.insert(pending.end(), batch.begin() + static_cast<std::ptrdiff_t>(i),
                   batch.begin() + static_cast<std::ptrdiff_t>(i + taken));
    i += taken;
  }
  submit(sdlTexture, pending);
}

// SDL's rows run down from the top.
SDL_Rect SdlDrawContext::sdlClip() const {
  return SDL_Rect{clip_->x, static_cast<int>(screenHeight_) - clip_->y - clip_->height, clip_->width, clip_->height};
}

// The copy SDL makes of a rectangle: its picture from the top-left corner's texture place to the
// bottom-right's, cut to whole texels, shown from the top-left corner cut to a whole pixel. None
// for a rectangle reaching past the screen or the picture, which SDL cuts its own way.
std::optional<ScaledBlitter::Copy> SdlDrawContext::copyOf(const std::array<int, 2>& corners,
                                                          SDL_BlendMode blend) const {
  const SDL_Vertex& a = vertices_[static_cast<std::size_t>(corners[0])];
  const SDL_Vertex& b = vertices_[static_cast<std::size_t>(corners[1])];
  const auto inside = [](float value, float limit) { return value >= 0 && value <= limit; };
  for (const SDL_Vertex* v : {&a, &b}) {
    if (!inside(v->position.x, static_cast<float>(directTarget_->w)) ||
        !inside(v->position.y, static_cast<float>(directTarget_->h)) || !inside(v->tex_coord.x, 1) ||
        !inside(v->tex_coord.y, 1)) {
      return std::nullopt;
    }
  }
  const auto width = static_cast<float>(texture_->getPixelsWide());
  const auto height = static_cast<float>(texture_->getPixelsHigh());
  SDL_Rect from{static_cast<int>(a.tex_coord.x * width), static_cast<int>(a.tex_coord.y * height), 0, 0};
  from.w = static_cast<int>(b.tex_coord.x * width - static_cast<float>(from.x));
  from.h = static_cast<int>(b.tex_coord.y * height - static_cast<float>(from.y));
  const SDL_Rect to{static_cast<int>(a.position.x), static_cast<int>(a.position.y),
                    static_cast<int>(b.position.x - a.position.x), static_cast<int>(b.position.y - a.position.y)};
  return ScaledBlitter::Copy{from, to, a.color, blend};
}

}  // namespace platform
