/*
 * Samples the node's world position on every update into a deque ordered oldest to newest, and
 * draws those points as a textured band. Updating ages the points, drops expired ones from the
 * front and may append one at the back; drawing only reads the result. Updates run only between
 * entering and leaving the scene.
 */
#include "platform/render/MotionStreak.h"

#include "platform/core/DrawContext.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

// The lower bound on the fade time keeps draw() from dividing an age by zero.
MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, TexturePtr texture)
    : fade_(std::max(fadeSeconds, 1e-3f)), minSegment_(std::max(minSegment, 0.0f)), width_(strokeWidth),
      texture_(std::move(texture)) {}

MotionStreakPtr MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                     TexturePtr texture) {
  MotionStreakPtr streak(new MotionStreak(fadeSeconds, minSegment, strokeWidth, std::move(texture)));
  streak->setColor(color);
  return streak;
}

MotionStreakPtr MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                     const std::string& textureFile) {
  return create(fadeSeconds, minSegment, strokeWidth, color, TextureCache::instance().addImage(textureFile));
}

void MotionStreak::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void MotionStreak::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void MotionStreak::update(double dt) {
  for (Point& point : points_) point.age += static_cast<float>(dt);
  while (!points_.empty() && points_.front().age >= fade_) points_.pop_front();
  const Vec2 here = getNodeToWorldTransform().apply(Vec2{0, 0});
  if (!startSet_) {
    if (!firstSeen_) firstSeen_ = here;
    if (*firstSeen_ == here) return;
    startSet_ = true;
  }
  // The 0.01 floor matters when the minimum segment is 0: a resting node would otherwise add a
  // coincident point on every update.
  if (points_.empty() || points_.back().position.distance(here) >= std::max(minSegment_, 0.01f)) {
    points_.push_back(Point{here, 0});
  }
}

void MotionStreak::draw(DrawContext& context, const AffineTransform&, std::uint8_t displayedOpacity) {
  // Two points are also what keeps the n - 1 divisor below from being zero.
  if (points_.size() < 2) return;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  const Color3B color = getColor();
  const std::size_t n = points_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a point runs from its previous to its next neighbour, clamped at both ends,
    // so corners are averaged.
    const Vec2 ahead = points_[std::min(i + 1, n - 1)].position;
    const Vec2 behind = points_[i == 0 ? 0 : i - 1].position;
    Vec2 along = ahead - behind;
    const float length = along.length();
    along = length > 0 ? along / length : Vec2{1, 0};
    const Vec2 side = Vec2{-along.y, along.x} * (width_ / 2);
    const auto alpha = static_cast<std::uint8_t>((1 - points_[i].age / fade_) * displayedOpacity);
    const float u = static_cast<float>(i) / static_cast<float>(n - 1);
    const Vec2 left = points_[i].position + side, right = points_[i].position - side;
    vertices.push_back(Vertex{left.x, left.y, Color4B(color, alpha), u, 0});
    vertices.push_back(Vertex{right.x, right.y, Color4B(color, alpha), u, 1});
    if (i > 0) {
      const int k = static_cast<int>(2 * i);
      // Two triangles join this pair of vertices to the previous pair; i = 1 gives 0, 1, 2 and 2,
      // 1, 3.
      indices.insert(indices.end(), {k - 2, k - 1, k, k, k - 1, k + 1});
    }
  }
  context.drawTriangles(texture_.get(), vertices, indices, BlendFunc::Normal);
}

}  // namespace platform
