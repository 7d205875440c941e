/*
 * Draws the part of a sprite's picture that a percentage uncovers, as a pie or as a bar. Either
 * shape is first worked out as an outline in a unit square, with y pointing up. Drawing then maps
 * each outline point twice, to a place in the world and to a place in the texture, so the picture
 * is cut off and not squeezed. The outline's first point is the hub of the triangle fan.
 */
#include "platform/render/ProgressTimer.h"

#include "platform/render/QuadBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

// Where the ray from `centre` in direction `direction` leaves the unit square.
Vec2 exitPoint(Vec2 centre, Vec2 direction) {
  // Each side the ray heads for gives a distance, and the nearest one wins. A zero component is
  // left out, as it would divide by zero. From (0.5, 0.5) towards (1, 0) the result is (1, 0.5).
  float t = std::numeric_limits<float>::max();
  if (direction.x > 0) t = std::min(t, (1 - centre.x) / direction.x);
  if (direction.x < 0) t = std::min(t, -centre.x / direction.x);
  if (direction.y > 0) t = std::min(t, (1 - centre.y) / direction.y);
  if (direction.y < 0) t = std::min(t, -centre.y / direction.y);
  return centre + direction * t;
}

// Clockwise angle from twelve o'clock, in [0, 360).
float clockAngle(Vec2 from, Vec2 to) {
  // With x passed before y, the angle starts at the top and grows clockwise: a point straight to
  // the right gives 90.
  const float degrees = std::atan2(to.x - from.x, to.y - from.y) * 180.0f / std::numbers::pi_v<float>;
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

ProgressTimer::ProgressTimer(SpritePtr sprite) : sprite_(std::move(sprite)) {
  setContentSize(sprite_->getContentSize());
  setAnchorPoint(Vec2{0.5f, 0.5f});
}

ProgressTimerPtr ProgressTimer::create(SpritePtr sprite) {
  // The constructor reads the sprite's size, so null has to be turned away first.
  if (!sprite) return nullptr;
  return ProgressTimerPtr(new ProgressTimer(std::move(sprite)));
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

std::vector<Vec2> ProgressTimer::radialOutline() const {
  const float sweep = percentage_ / 100.0f * 360.0f;
  // Worked out clockwise; a reversed sweep is its mirror image about the midpoint's vertical.
  const Vec2 centre{reversed_ ? 1 - midpoint_.x : midpoint_.x, midpoint_.y};
  std::vector<Vec2> outline{centre, exitPoint(centre, Vec2{0, 1})};
  std::array<Vec2, 4> corners{Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}};
  // The order of the corners by angle depends on the midpoint, and the outline must meet them in
  // sweep order.
  std::sort(corners.begin(), corners.end(),
            [&](Vec2 a, Vec2 b) { return clockAngle(centre, a) < clockAngle(centre, b); });
  for (Vec2 corner : corners) {
    const float angle = clockAngle(centre, corner);
    // Angle 0 is left out because a corner straight above the centre is already there as the
    // starting point. At 30 percent the sweep is 108 degrees, so a central midpoint takes in only
    // the corner at 45.
    if (angle > 0 && angle < sweep) outline.push_back(corner);
  }
  const float radians = sweep * std::numbers::pi_v<float> / 180.0f;
  outline.push_back(exitPoint(centre, Vec2{std::sin(radians), std::cos(radians)}));
  // The centre was mirrored beforehand, so mirroring every point puts it back on the real midpoint
  // and turns the sweep round.
  if (reversed_) {
    for (Vec2& point : outline) point.x = 1 - point.x;
  }
  return outline;
}

std::vector<Vec2> ProgressTimer::barOutline() const {
  const float alpha = percentage_ / 100.0f;
  auto span = [alpha](float mid, float rate) {
    // A rate of 0 keeps this axis at full length, and a rate of 1 lets it grow from nothing with
    // the percentage.
    const float half = ((1 - rate) + alpha * rate) / 2;
    float low = mid - half, high = mid + half;
    // A span that sticks out is shifted, not cut, so it keeps its length. At 40 percent with rate
    // 1 and midpoint 0, -0.2 to 0.2 becomes 0 to 0.4, and the bar grows from that edge.
    if (low < 0) {
      high -= low;
      low = 0;
    }
    if (high > 1) {
      low -= high - 1;
      high = 1;
    }
    return std::array<float, 2>{std::max(low, 0.0f), high};
  };
  const auto x = span(midpoint_.x, barChangeRate_.x), y = span(midpoint_.y, barChangeRate_.y);
  return {Vec2{x[0], y[0]}, Vec2{x[1], y[0]}, Vec2{x[1], y[1]}, Vec2{x[0], y[1]}};
}

void ProgressTimer::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  const SpriteFramePtr& frame = sprite_->getSpriteFrame();
  if (!frame || !frame->getTexture() || percentage_ <= 0) return;
  const std::vector<Vec2> outline = type_ == Type::Radial ? radialOutline() : barOutline();
  const Texture& texture = *frame->getTexture();
  const auto uv = QuadBuilder::cornerUvs(texture, frame->getRect(), frame->isRotated(), sprite_->isFlippedX(),
                                         sprite_->isFlippedY());
  const Size size = getContentSize();
  // The product is formed as int before the division, so it cannot overflow a byte: 128 and 128
  // give 64.
  const Color4B color(sprite_->getColor(), static_cast<std::uint8_t>(displayedOpacity * sprite_->getOpacity() / 255));
  std::vector<Vertex> vertices;
  for (Vec2 p : outline) {
    const Vec2 position = nodeToWorld.apply(Vec2{p.x * size.width, p.y * size.height});
    // Three corners fix the mapping: (0,0) gives uv[0], (1,0) gives uv[1] and (0,1) gives uv[2].
    // Rotation and flips are already in those corners.
    const Vec2 texel = uv[0] + (uv[1] - uv[0]) * p.x + (uv[2] - uv[0]) * p.y;
    vertices.push_back(Vertex{position.x, position.y, color, texel.x, texel.y});
  }
  std::vector<int> indices;
  // A pie of more than half a turn is not convex, but a fan from its centre still covers it
  // exactly, so the centre has to stay at index 0.
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  context.drawTriangles(&texture, vertices, indices, sprite_->getBlendFunc());
}

}  // namespace platform
