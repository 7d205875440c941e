#include "platform/render/ScaledBlitter.h"

#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

namespace platform {

#if defined(__SSE2__)

namespace {

// Two pixels a register, a channel a 16-bit lane: b g r a b g r a.
using Lanes = __m128i;

// x / 255 for every x up to 255 * 255, exactly as SDL's integer division gives it.
Lanes div255(Lanes x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

Lanes alphaOf(Lanes pixels) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff); }

// Keeps `colour` in the colour lanes and `alpha` in the alpha lanes.
Lanes withAlpha(Lanes colour, Lanes alpha) {
  const Lanes alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  return _mm_or_si128(_mm_andnot_si128(alphaLanes, colour), _mm_and_si128(alphaLanes, alpha));
}

struct Step {
  SDL_BlendMode blend;
  bool modulated;
  Lanes modulate;  // r g b a factors in their lanes
  __m128i kept;    // the bits of a pixel the target keeps: SDL writes no alpha into an RGB888 one
};

// SDL's order: tint and fade, premultiply for blend and add, then combine with the target.
// Inlined by force: called for every four pixels, out of line it costs more than it does.
[[gnu::always_inline]] inline Lanes combine(Lanes source, Lanes target, const Step& step) {
  const Lanes full = _mm_set1_epi16(255);
  if (step.modulated) source = div255(_mm_mullo_epi16(source, step.modulate));
  const Lanes alpha = alphaOf(source);
  switch (step.blend) {
    case SDL_BLENDMODE_BLEND: {
      const Lanes premultiplied = div255(_mm_mullo_epi16(source, withAlpha(alpha, full)));
      return _mm_add_epi16(premultiplied, div255(_mm_mullo_epi16(target, _mm_sub_epi16(full, alpha))));
    }
    case SDL_BLENDMODE_ADD: {
      const Lanes premultiplied = div255(_mm_mullo_epi16(source, alpha));
      return withAlpha(_mm_min_epi16(_mm_add_epi16(premultiplied, target), full), target);
    }
    case SDL_BLENDMODE_MOD:
      return withAlpha(div255(_mm_mullo_epi16(source, target)), target);
    default:
      return source;
  }
}

// Which of four source pixels' alphas are all 0 or all 255, when that decides the result alone:
// blending or adding a clear texel leaves the target (its alpha bits as the target keeps them),
// blending an opaque one untinted gives the texel. Most texels of a sprite are one or the other.
enum class Shortcut { None, Target, Source };

[[gnu::always_inline]] inline Shortcut shortcutOf(Lanes source, const Step& step) {
  if (step.blend != SDL_BLENDMODE_BLEND && step.blend != SDL_BLENDMODE_ADD) return Shortcut::None;
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
  const __m128i alphas = _mm_and_si128(source, alphaBits);
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128())) == 0xffff) return Shortcut::Target;
  if (step.blend == SDL_BLENDMODE_BLEND && !step.modulated &&
      _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaBits)) == 0xffff) {
    return Shortcut::Source;
  }
  return Shortcut::None;
}

// The four texels the target's pixels x to x + 3 take. Halving, they are every other texel: two
// loads from the texel before the first (inside the copied rectangle), instead of four.
template <bool Halving>
[[gnu::always_inline]] inline Lanes texelsAt(const std::uint32_t* sourceRow, const int* columns, int x) {
  if constexpr (Halving) {
    const auto* from = reinterpret_cast<const Lanes*>(sourceRow + columns[x] - 1);
    const __m128 low = _mm_castsi128_ps(_mm_loadu_si128(from));
    const __m128 high = _mm_castsi128_ps(_mm_loadu_si128(from + 1));
    return _mm_castps_si128(_mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
  } else {
    return _mm_set_epi32(static_cast<int>(sourceRow[columns[x + 3]]), static_cast<int>(sourceRow[columns[x + 2]]),
                         static_cast<int>(sourceRow[columns[x + 1]]), static_cast<int>(sourceRow[columns[x]]));
  }
}

template <bool Halving>
void drawRow(const std::uint32_t* sourceRow, const int* columns, std::uint32_t* targetRow, int width,
             const Step& step) {
  const Lanes zero = _mm_setzero_si128();
  int x = 0;
  if (step.blend == SDL_BLENDMODE_NONE && !step.modulated) {
    for (; x + 3 < width; x += 4) {
      const Lanes source = texelsAt<Halving>(sourceRow, columns, x);
      _mm_storeu_si128(reinterpret_cast<Lanes*>(targetRow + x), _mm_and_si128(source, step.kept));
    }
  }
  for (; x + 3 < width; x += 4) {
    const Lanes source = texelsAt<Halving>(sourceRow, columns, x);
    const Lanes target = _mm_loadu_si128(reinterpret_cast<const Lanes*>(targetRow + x));
    const Shortcut shortcut = shortcutOf(source, step);
    if (shortcut != Shortcut::None) {
      const Lanes result = shortcut == Shortcut::Target ? target : source;
      _mm_storeu_si128(reinterpret_cast<Lanes*>(targetRow + x), _mm_and_si128(result, step.kept));
      continue;
    }
    const Lanes low = combine(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero), step);
    const Lanes high = combine(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(target, zero), step);
    _mm_storeu_si128(reinterpret_cast<Lanes*>(targetRow + x), _mm_and_si128(_mm_packus_epi16(low, high), step.kept));
  }
  for (; x < width; ++x) {
    const Lanes source = _mm_cvtsi32_si128(static_cast<int>(sourceRow[columns[x]]));
    const Lanes target = _mm_cvtsi32_si128(static_cast<int>(targetRow[x]));
    const Lanes pixel = combine(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(target, zero), step);
    const Lanes packed = _mm_and_si128(_mm_packus_epi16(pixel, pixel), step.kept);
    targetRow[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
  }
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool modulates(const SDL_Color& c) { return c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255; }

}  // namespace

bool ScaledBlitter::takes(const SDL_Rect& pictureBounds, const SDL_Surface& target, const SDL_Rect& clip,
                          const Copy& copy) {
  const SDL_Rect& from = copy.from;
  const SDL_Rect& to = copy.to;
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return false;
  if (from.w == to.w && from.h == to.h) return false;
  const SDL_Rect whole{0, 0, target.w, target.h};
  if (!contains(pictureBounds, from) || !contains(whole, to) || !contains(clip, to)) return false;
  const Uint32 format = target.format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
  switch (copy.blend) {
    case SDL_BLENDMODE_BLEND:
    case SDL_BLENDMODE_ADD:
    case SDL_BLENDMODE_MOD: return true;
    case SDL_BLENDMODE_NONE: return true;
    default: return false;
  }
}

void ScaledBlitter::draw(const void* pixels, int pitch, SDL_Surface& target, const Copy& copy) {
  const SDL_Rect& from = copy.from;
  const SDL_Rect& to = copy.to;
  const SDL_Color& m = copy.modulate;
  const bool keepsAlpha = target.format->format == SDL_PIXELFORMAT_ARGB8888;
  const Step step{copy.blend, modulates(m), _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b),
                  _mm_set1_epi32(keepsAlpha ? -1 : 0x00ffffff)};
  // 16.16 steps through the picture, starting half a step in.
  const auto stepOf = [](int source, int shown) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(source) << 16) / static_cast<std::uint64_t>(shown));
  };
  const std::uint32_t stepX = stepOf(from.w, to.w), stepY = stepOf(from.h, to.h);
  // Pictures made for twice the screen are shown at half their size: the columns are then the odd
  // ones, 1, 3, 5 and so on.
  const bool halving = stepX == 2u << 16;
  std::vector<int> columns(static_cast<std::size_t>(to.w));
  std::uint32_t along = stepX / 2;
  for (int& column : columns) {
    column = from.x + static_cast<int>(along >> 16);
    along += stepX;
  }
  const auto rowAt = [&](std::uint32_t place) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(pixels) +
                                                  (from.y + static_cast<int>(place >> 16)) * pitch);
  };
  const std::size_t rowBytes = static_cast<std::size_t>(columns.back() - columns.front() + 1) * 4;
  std::uint32_t down = stepY / 2;
  for (int y = 0; y < to.h; ++y, down += stepY) {
    const auto* sourceRow = rowAt(down);
    // The processor does not see the next row coming (a sprite's rows are short, a shrinking
    // copy skips rows): ask for it.
    if (y + 1 < to.h) {
      const auto* next = reinterpret_cast<const char*>(rowAt(down + stepY) + columns.front());
      for (std::size_t offset = 0; offset < rowBytes + 63; offset += 64) _mm_prefetch(next + offset, _MM_HINT_T0);
      const char* nextTarget = static_cast<const char*>(target.pixels) + (to.y + y + 1) * target.pitch + to.x * 4;
      for (int offset = 0; offset < to.w * 4 + 63; offset += 64) _mm_prefetch(nextTarget + offset, _MM_HINT_T0);
    }
    auto* targetRow = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(target.pixels) + (to.y + y) * target.pitch) +
                      to.x;
    if (halving)
      drawRow<true>(sourceRow, columns.data(), targetRow, to.w, step);
    else
      drawRow<false>(sourceRow, columns.data(), targetRow, to.w, step);
  }
}

#else

// Without SSE2 SDL's own blitters draw every copy.
bool ScaledBlitter::takes(const SDL_Rect&, const SDL_Surface&, const SDL_Rect&, const Copy&) { return false; }

void ScaledBlitter::draw(const void*, int, SDL_Surface&, const Copy&) {}

#endif

}  // namespace platform
