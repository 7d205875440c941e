/*
 * Holds ScaledBlitter to SDL's own software drawing, pixel for pixel and with no tolerance. A
 * table of fixed copies is drawn by both, a second test lists copies that takes() must refuse, and
 * the last draws random frames through two SdlDrawContexts of which one has a direct target. Both
 * sides start from the same seeded noise and get the same input, so a differing pixel comes from
 * the drawing itself.
 */
#include "platform/render/ScaledBlitter.h"
#include "platform/render/SdlDrawContext.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace platform {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Noise in every channel, with plenty of fully clear and fully opaque pixels, alone and in runs
// as a sprite's margins and insides have them (clear ones keep a colour).
SurfacePtr noise(int width, int height, std::uint32_t seed, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface);
  std::mt19937 random(seed);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t value = random();
      const std::uint32_t alpha = value >> 24;
      // Diagonal bands of 9 x 7 blocks. Band 0 is all clear; band 1 is opaque except where the
      // random alpha is below 70, as that test comes first; bands 2 and 3 keep alphas from 70 to
      // 190 and push the rest to 0 or 255. An alpha of 100 thus becomes 0 in band 0, 255 in band 1
      // and stays 100 in the others.
      const int patch = (x / 9 + y / 7) % 4;
      const std::uint32_t shownAlpha = patch == 0 || alpha < 70 ? 0u : patch == 1 || alpha > 190 ? 255u : alpha;
      // A format other than ARGB8888 gets zero in its top byte, which keeps the unused byte of
      // RGB888 the same in both targets before drawing.
      row[x] = (value & 0xffffff) | (format == SDL_PIXELFORMAT_ARGB8888 ? shownAlpha << 24 : 0u);
    }
  }
  return surface;
}

// Compares whole 32-bit words, so the alpha or unused top byte counts too. Both surfaces must be
// 32 bits deep and b at least as large as a; each is walked by its own pitch, which may exceed the
// width.
int differingPixels(const SDL_Surface& a, const SDL_Surface& b) {
  int differing = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rowB = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < a.w; ++x) differing += rowA[x] != rowB[x] ? 1 : 0;
  }
  return differing;
}

// A copy from the 160 x 160 picture to the 200 x 200 target. A new case must fit inside both and
// change size, because the test asserts that takes() accepts it.
struct BlitCase {
  SDL_BlendMode blend;
  SDL_Color modulate;
  SDL_Rect from;
  SDL_Rect to;
};

// Halves, odd ratios, enlargements, one pixel wide, a stretch in one direction only.
const BlitCase kCases[] = {
    {SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, {0, 0, 120, 120}, {23, 17, 55, 55}},
    {SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, {10, 5, 150, 150}, {0, 0, 75, 75}},
    {SDL_BLENDMODE_BLEND, {200, 120, 40, 130}, {5, 7, 33, 91}, {40, 3, 121, 20}},
    {SDL_BLENDMODE_BLEND, {255, 255, 255, 0}, {0, 0, 64, 64}, {1, 1, 63, 65}},
    {SDL_BLENDMODE_ADD, {255, 255, 255, 255}, {3, 3, 100, 40}, {10, 10, 37, 150}},
    {SDL_BLENDMODE_ADD, {90, 255, 10, 77}, {0, 0, 7, 7}, {0, 0, 160, 160}},
    {SDL_BLENDMODE_ADD, {90, 255, 10, 77}, {6, 0, 154, 38}, {1, 2, 77, 19}},  // halved to the picture's edge
    {SDL_BLENDMODE_MOD, {255, 255, 255, 255}, {20, 20, 50, 50}, {0, 100, 1, 60}},
    {SDL_BLENDMODE_MOD, {128, 64, 255, 200}, {0, 50, 160, 1}, {0, 0, 159, 3}},
    {SDL_BLENDMODE_MOD, {128, 64, 255, 200}, {1, 1, 18, 18}, {0, 0, 9, 9}},
    {SDL_BLENDMODE_NONE, {255, 0, 128, 255}, {1, 2, 130, 140}, {5, 6, 61, 62}},
    {SDL_BLENDMODE_NONE, {255, 255, 255, 255}, {0, 0, 160, 160}, {0, 0, 80, 80}},
    {SDL_BLENDMODE_NONE, {255, 255, 255, 255}, {3, 1, 101, 77}, {2, 9, 190, 41}},
    {SDL_BLENDMODE_NONE, {255, 255, 255, 99}, {0, 0, 160, 160}, {0, 0, 159, 159}},
};

// Screens are ARGB8888 when headless and RGB888 in a window.
const Uint32 kTargetFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

TEST(ScaledBlitterTest, DrawsWhatSdlsOwnScaledBlitDraws) {
  const SurfacePtr picture = noise(160, 160, 1);
  for (const Uint32 format : kTargetFormats) {
    for (const BlitCase& c : kCases) {
      SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << " blend " << c.blend << " to " << c.to.w
                                        << "x" << c.to.h);
      const SurfacePtr bySdl = noise(200, 200, 2, format), byBlitter = noise(200, 200, 2, format);
      // Blend mode and modulation stay on the shared picture between cases, so all three are set
      // anew for each one.
      SDL_SetSurfaceBlendMode(picture.get(), c.blend);
      SDL_SetSurfaceColorMod(picture.get(), c.modulate.r, c.modulate.g, c.modulate.b);
      SDL_SetSurfaceAlphaMod(picture.get(), c.modulate.a);
      // SDL_BlitScaled takes its destination as a writable rectangle and may store the clipped
      // result in it, so it gets copies and the table stays as written.
      SDL_Rect from = c.from, to = c.to;
      ASSERT_EQ(SDL_BlitScaled(picture.get(), &from, bySdl.get(), &to), 0);
      const ScaledBlitter::Copy copy{c.from, c.to, c.modulate, c.blend};
      const SDL_Rect bounds{0, 0, 160, 160}, clip{0, 0, 200, 200};
      // draw() is given neither the picture's bounds nor the clip, so takes() has to approve the
      // copy before it.
      ASSERT_TRUE(ScaledBlitter::takes(bounds, *byBlitter, clip, copy));
      // Only raw pixels are passed here; the blitter learns modulation and blend from the copy,
      // not from the surface's state.
      ScaledBlitter::draw(picture->pixels, picture->pitch, *byBlitter, copy);
      EXPECT_EQ(differingPixels(*bySdl, *byBlitter), 0);
    }
  }
}

TEST(ScaledBlitterTest, LeavesToSdlWhatItWouldNotDrawTheSame) {
  const SurfacePtr target = noise(100, 100, 3);
  const SDL_Rect bounds{0, 0, 64, 64}, clip{10, 10, 80, 80};
  const SDL_Color plain{255, 255, 255, 255};
  // The numbers sit just over a limit: a target x of 5 lies left of the clip's 10, 90 + 20 passes
  // the target's 100, and 30 + 40 passes the picture's 64.
  const struct {
    const char* what;
    ScaledBlitter::Copy copy;
  } refused[] = {
      {"unscaled", {{0, 0, 20, 20}, {20, 20, 20, 20}, plain, SDL_BLENDMODE_BLEND}},
      {"past the clip", {{0, 0, 40, 40}, {5, 20, 20, 20}, plain, SDL_BLENDMODE_BLEND}},
      {"past the target", {{0, 0, 40, 40}, {90, 90, 20, 20}, plain, SDL_BLENDMODE_BLEND}},
      {"outside the picture", {{30, 30, 40, 40}, {20, 20, 20, 20}, plain, SDL_BLENDMODE_BLEND}},
      {"empty", {{0, 0, 0, 40}, {20, 20, 20, 20}, plain, SDL_BLENDMODE_BLEND}},
      {"multiplied", {{0, 0, 40, 40}, {20, 20, 20, 20}, plain, SDL_BLENDMODE_MUL}},
  };
  for (const auto& r : refused) EXPECT_FALSE(ScaledBlitter::takes(bounds, *target, clip, r.copy)) << r.what;
  const SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ABGR8888), SDL_FreeSurface);
  // Halves 40 to 20 well inside the bounds and the clip, which leaves the target's channel order
  // as the reason to refuse.
  const ScaledBlitter::Copy halved{{0, 0, 40, 40}, {20, 20, 20, 20}, plain, SDL_BLENDMODE_BLEND};
  EXPECT_FALSE(ScaledBlitter::takes(bounds, *rgba, clip, halved)) << "a target in another format";
}

// Draws the same sprites through SDL alone and through SDL with the blitter.
class BlitterFrame {
 public:
  BlitterFrame(Uint32 format, bool withBlitter)
      : target_(noise(kWidth, kHeight, 9, format)),
        renderer_(SDL_CreateSoftwareRenderer(target_.get())),
        context_(renderer_, kWidth, kHeight, SDL_PIXELFORMAT_ARGB8888) {
    // The only difference between the two kinds of frame.
    if (withBlitter) context_.setDirectTarget(target_.get());
  }
  // The textures outlive the frame, so what they keep for this renderer is released while it still
  // exists. The surface it draws on is freed later, with the members.
  ~BlitterFrame() {
    Texture::releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }

  SdlDrawContext& context() { return context_; }
  // The context's pending drawing must reach SDL before the present, which runs SDL's own queue;
  // only then does the surface hold the whole frame. The reference is good as long as this object
  // lives.
  const SDL_Surface& finish() {
    context_.flush();
    SDL_RenderPresent(renderer_);
    return *target_;
  }

  static constexpr int kWidth = 240;
  static constexpr int kHeight = 200;

 private:
  // Members are built in this order, and each needs the one before: the renderer draws on target_
  // and the context on renderer_.
  SurfacePtr target_;
  SDL_Renderer* renderer_;
  SdlDrawContext context_;
};

// An upright sprite as the scene draws one: two triangles, y up, any texture corners.
void drawSprite(DrawContext& context, const Texture& texture, std::mt19937& random) {
  // Against a 240 x 200 screen these ranges put sprites inside it, across its edges and wholly
  // outside.
  std::uniform_real_distribution<float> place(-30, 250), size(1, 140), coordinate(0, 1);
  std::uniform_int_distribution<int> channel(0, 255), kind(0, 9);
  const float x = place(random), y = place(random), w = size(random), h = size(random);
  // The corners are not sorted, so u0 may exceed u1 and the sprite is then mirrored; the same goes
  // for v.
  float u0 = coordinate(random), v0 = coordinate(random), u1 = coordinate(random), v1 = coordinate(random);
  const auto any = [&] { return static_cast<Uint8>(channel(random)); };
  const Color4B colour = kind(random) < 5 ? Color4B{255, 255, 255, 255} : Color4B{any(), any(), any(), any()};
  // With y up, the lower corners take v1 and the upper ones v0.
  const Vertex corners[] = {{x, y, colour, u0, v1}, {x + w, y, colour, u1, v1}, {x, y + h, colour, u0, v0},
                            {x + w, y + h, colour, u1, v0}};
  const int indices[] = {0, 1, 2, 3, 2, 1};
  const int blendKind = kind(random);
  // Of ten equally likely values, six give normal blending, two additive and two multiply.
  const BlendFunc blend = blendKind < 6 ? BlendFunc::Normal : blendKind < 8 ? BlendFunc::Additive : BlendFunc::Multiply;
  if (kind(random) < 3) {
    // The clip is at least 20 x 20, so never empty, but it may reach past the screen: x up to 119
    // plus a width up to 159 gives 278.
    const PixelRect clip{channel(random) % 120, channel(random) % 100, 20 + channel(random) % 140,
                         20 + channel(random)};
    context.drawTrianglesInRect(&texture, corners, indices, blend, clip);
  } else {
    context.drawTriangles(&texture, corners, indices, blend);
  }
}

TEST(ScaledBlitterTest, FramesDrawnWithTheBlitterEqualFramesDrawnBySdl) {
  // release() hands the surface over to the texture; keeping it in the SurfacePtr as well would
  // free it twice.
  const TexturePtr sheet = Texture::fromSurface(noise(160, 130, 5).release());
  const TexturePtr opaque = Texture::createBlank(64, 64);
  SDL_FillRect(opaque->getSurface(), nullptr, 0xff336699);
  opaque->markDirty();
  for (const Uint32 format : kTargetFormats) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(::testing::Message() << SDL_GetPixelFormatName(format) << " seed " << seed);
      BlitterFrame bySdl(format, false), withBlitter(format, true);
      // Each frame has its own generator with the same seed. Sharing one would give the second
      // frame the next sprite in the sequence instead of the same one.
      std::mt19937 a(seed), b(seed);
      for (int sprite = 0; sprite < 30; ++sprite) {
        // Sprites 0, 7, 14, 21 and 28 use the texture that is opaque everywhere, mixing it with
        // the noisy sheet within one frame.
        const Texture& texture = sprite % 7 == 0 ? *opaque : *sheet;
        drawSprite(bySdl.context(), texture, a);
        drawSprite(withBlitter.context(), texture, b);
      }
      EXPECT_EQ(differingPixels(bySdl.finish(), withBlitter.finish()), 0);
    }
  }
}

}  // namespace
}  // namespace platform
