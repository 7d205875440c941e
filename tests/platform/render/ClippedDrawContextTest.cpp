/*
 * Sends solid rectangles from a QuadBuilder through a ClippedDrawContext into a recording context,
 * then examines the calls that come out. The parameterised test works out for every pixel of a
 * small frame whether it should be drawn and compares that with how often the recorded triangles
 * cover it. It then checks the form of the calls, since the same pixels can be reached by passing
 * a quad on, by clip rectangles or by cutting it up. A last test checks that several quads in one
 * submission keep their order.
 */
#include "platform/render/ClippedDrawContext.h"
#include "platform/render/QuadBuilder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kSize = 40;

// Keeps every call as it came, and tells which pixel centres of a 40 x 40 frame the calls cover
// and how often.
class Recorder : public DrawContext {
 public:
  struct Call {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Empty for a plain drawTriangles call, so a test can tell which of the two draw methods was
    // used.
    std::optional<PixelRect> clip;
  };

  void drawTriangles(const Texture*, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendFunc) override {
    // The spans only view the caller's memory, so vertices and indices are copied to be read after
    // the call.
    calls.push_back({{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, std::nullopt});
  }
  void drawTrianglesInRect(const Texture*, std::span<const Vertex> vertices, std::span<const int> indices, BlendFunc,
                           const PixelRect& clip) override {
    calls.push_back({{vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, clip});
  }

  // Returns the counts by row, then column. Every covering triangle adds one, so a pixel drawn
  // twice shows as 2 and is not hidden as merely covered.
  std::vector<std::vector<int>> coverage() const {
    std::vector<std::vector<int>> times(kSize, std::vector<int>(kSize, 0));
    for (const Call& call : calls) {
      for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
          // The clip's far edges are excluded: x 16 with width 4 lets through columns 16 to 19.
          if (call.clip && (x < call.clip->x || x >= call.clip->x + call.clip->width || y < call.clip->y ||
                            y >= call.clip->y + call.clip->height))
            continue;
          for (std::size_t i = 0; i + 2 < call.indices.size(); i += 3) {
            if (covers(call, i, sampleX(x), sampleY(y))) ++times[y][x];
          }
        }
      }
    }
    return times;
  }

  // Just off the pixel centre, so that no centre falls on the diagonal two triangles share.
  static float sampleX(int x) { return static_cast<float>(x) + 0.501f; }
  // The two offsets differ so that neither their difference nor their sum is a whole number. A
  // centre therefore misses both diagonals of a square on whole pixels, whichever one splits the
  // quad.
  static float sampleY(int y) { return static_cast<float>(y) + 0.5023f; }

  std::vector<Call> calls;

 private:
  // The point is inside when it lies on the same side of all three edges, so either winding order
  // works. A point exactly on an edge counts as outside, which would leave a gap along a shared
  // diagonal.
  static bool covers(const Call& call, std::size_t i, float x, float y) {
    const Vertex& a = call.vertices[call.indices[i]];
    const Vertex& b = call.vertices[call.indices[i + 1]];
    const Vertex& c = call.vertices[call.indices[i + 2]];
    auto side = [&](const Vertex& p, const Vertex& q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
    const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
    return (s1 > 0 && s2 > 0 && s3 > 0) || (s1 < 0 && s2 < 0 && s3 < 0);
  }
};

// Returns the corners in order around the square. A turn is made about the centre by moving it to
// the origin, rotating and moving back, so the square stays in place.
std::vector<Vec2> square(float left, float bottom, float size, float degrees = 0) {
  const Vec2 centre{left + size / 2, bottom + size / 2};
  const AffineTransform turn = AffineTransform::concat(
      AffineTransform::concat(AffineTransform::translation(-centre.x, -centre.y),
                              AffineTransform::rotationClockwise(degrees)),
      AffineTransform::translation(centre.x, centre.y));
  return {turn.apply(Vec2{left, bottom}), turn.apply(Vec2{left + size, bottom}),
          turn.apply(Vec2{left + size, bottom + size}), turn.apply(Vec2{left, bottom + size})};
}

// Even-odd test: each edge crossed to the right of the point flips the answer. For the square from
// 8 to 12 and the point (9.5, 9.5), only the edge at x = 12 lies to the right, so the point is
// inside. Level edges fail the first condition, which also keeps the division from having a zero
// divisor.
bool inside(const std::vector<Vec2>& polygon, float x, float y) {
  bool in = false;
  // j trails i by one and starts at the last corner, so the closing edge is tested too.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

struct Case {
  const char* name;
  bool inverted;
  std::vector<std::vector<Vec2>> stencil;
  Rect sprite;
  // How the sprite reaches the target: whole (unchanged), in clip rectangles, or cut up.
  enum { Whole, InRects, Cut, Nothing } expected;
};

class ClippedSprites : public ::testing::TestWithParam<Case> {};

// The pixels drawn are the sprite's pixels on the right side of the stencil, each exactly once,
// whichever way the sprite gets there.
TEST_P(ClippedSprites, DrawEachPixelOnTheRightSideOfTheStencilOnce) {
  const Case& c = GetParam();
  Recorder recorder;
  ClippedDrawContext clipped(recorder, c.stencil, c.inverted);
  QuadBuilder quads;
  quads.addSolid(AffineTransform::identity(), c.sprite, Color4B{255, 0, 0, 255});
  quads.submit(clipped, nullptr, BlendFunc::Normal);

  const auto times = recorder.coverage();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float cx = Recorder::sampleX(x), cy = Recorder::sampleY(y);
      const bool inSprite = cx > c.sprite.getMinX() && cx < c.sprite.getMaxX() && cy > c.sprite.getMinY() &&
                            cy < c.sprite.getMaxY();
      bool inStencil = false;
      for (const auto& shape : c.stencil) inStencil = inStencil || inside(shape, cx, cy);
      // A pixel is drawn when it is in the sprite and its place in the stencil differs from the
      // inverted flag: inside for a normal stencil, outside for an inverted one.
      const int expected = inSprite && inStencil != c.inverted ? 1 : 0;
      ASSERT_EQ(times[y][x], expected) << c.name << " at " << x << "," << y;
    }
  }

  // Coverage cannot tell these ways apart, so the recorded calls are checked as well. The index
  // list 0, 1, 2, 2, 1, 3 is the quad exactly as QuadBuilder made it.
  switch (c.expected) {
    case Case::Whole:
      ASSERT_EQ(recorder.calls.size(), 1u) << c.name;
      EXPECT_FALSE(recorder.calls[0].clip) << c.name;
      EXPECT_EQ(recorder.calls[0].indices, (std::vector<int>{0, 1, 2, 2, 1, 3})) << c.name;
      EXPECT_EQ(recorder.calls[0].vertices.size(), 4u) << c.name;
      break;
    case Case::InRects:
      ASSERT_FALSE(recorder.calls.empty()) << c.name;
      // Each rectangle gets the uncut quad again and only the clip differs.
      for (const Recorder::Call& call : recorder.calls) {
        EXPECT_TRUE(call.clip) << c.name;
        EXPECT_EQ(call.indices, (std::vector<int>{0, 1, 2, 2, 1, 3})) << c.name;
      }
      break;
    case Case::Cut:
      ASSERT_EQ(recorder.calls.size(), 1u) << c.name;
      EXPECT_FALSE(recorder.calls[0].clip) << c.name;
      // More than the quad's four corners shows that the shape itself was cut along the stencil's
      // edges.
      EXPECT_GT(recorder.calls[0].vertices.size(), 4u) << c.name;
      break;
    case Case::Nothing: EXPECT_TRUE(recorder.calls.empty()) << c.name; break;
  }
}

// The sprite spans 4 to 16 both ways. With two holes side by side, rows 4 to 9 vanish and 10 to 15
// remain. The fractional hole runs from 7.3 to 12.7 across and 6.6 to 12 up, so by pixel centres
// it takes columns 7 to 12 and rows 7 to 11. The overlapping squares share 6 to 10, where drawing
// once per square would count twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClippedSprites,
    ::testing::Values(
        Case{"inverted, hole elsewhere", true, {square(30, 30, 8)}, Rect{4, 4, 12, 12}, Case::Whole},
        Case{"inverted, inside a hole", true, {square(2, 2, 20)}, Rect{4, 4, 12, 12}, Case::Nothing},
        Case{"inverted, hole over an edge", true, {square(10, 0, 20)}, Rect{4, 4, 12, 12}, Case::InRects},
        Case{"inverted, hole within", true, {square(8, 8, 4)}, Rect{4, 4, 12, 12}, Case::InRects},
        Case{"inverted, two holes side by side", true, {square(0, 0, 10), square(10, 0, 10)}, Rect{4, 4, 12, 12},
             Case::InRects},
        Case{"inverted, hole at fractions of a pixel", true, {square(7.3f, 6.6f, 5.4f)}, Rect{4, 4, 12, 12},
             Case::InRects},
        Case{"inverted, turned hole", true, {square(8, 8, 6, 30)}, Rect{4, 4, 12, 12}, Case::Cut},
        Case{"normal, inside", false, {square(2, 2, 20)}, Rect{4, 4, 12, 12}, Case::Whole},
        Case{"normal, outside", false, {square(30, 30, 8)}, Rect{4, 4, 12, 12}, Case::Nothing},
        Case{"normal, over an edge", false, {square(10, 0, 20)}, Rect{4, 4, 12, 12}, Case::InRects},
        Case{"normal, overlapping squares", false, {square(0, 0, 10), square(6, 6, 10)}, Rect{4, 4, 12, 12},
             Case::InRects},
        Case{"normal, turned square", false, {square(8, 8, 10, 45)}, Rect{4, 4, 12, 12}, Case::Cut}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so cases must still differ once spaces and commas are dropped.
      std::string name;
      for (const char* p = info.param.name; *p; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      }
      return name;
    });

// Sprites in one call keep their order: a sprite cut by rectangles sits between the ones around it.
TEST(ClippedDrawContext, KeepsTheOrderOfWhatItPassesOn) {
  Recorder recorder;
  ClippedDrawContext clipped(recorder, {square(20, 0, 10)}, true);
  QuadBuilder quads;
  quads.addSolid(AffineTransform::identity(), Rect{0, 0, 8, 8}, Color4B{255, 0, 0, 255});
  quads.addSolid(AffineTransform::identity(), Rect{16, 0, 8, 8}, Color4B{0, 255, 0, 255});
  quads.addSolid(AffineTransform::identity(), Rect{32, 0, 8, 8}, Color4B{0, 0, 255, 255});
  quads.submit(clipped, nullptr, BlendFunc::Normal);

  // The hole spans 20 to 30, so only the middle sprite, 16 to 24, is affected. The outer two
  // cannot share a call, because the middle one has to be drawn between them.
  ASSERT_EQ(recorder.calls.size(), 3u);
  EXPECT_FALSE(recorder.calls[0].clip);
  EXPECT_EQ(recorder.calls[0].indices, (std::vector<int>{0, 1, 2, 2, 1, 3}));
  // What is left of 16 to 24 is 16 to 20, hence a width of 4.
  EXPECT_EQ(recorder.calls[1].clip, (PixelRect{16, 0, 4, 8}));
  // The indices still start at 4, the second quad's place in the submitted vertices, and are not
  // renumbered from 0.
  EXPECT_EQ(recorder.calls[1].indices, (std::vector<int>{4, 5, 6, 6, 5, 7}));
  EXPECT_FALSE(recorder.calls[2].clip);
  EXPECT_EQ(recorder.calls[2].indices, (std::vector<int>{8, 9, 10, 10, 9, 11}));
}

}  // namespace
}  // namespace platform
