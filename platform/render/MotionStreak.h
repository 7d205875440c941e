#pragma once

#include "platform/core/Node.h"
#include "platform/render/Texture.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class MotionStreak;
using MotionStreakPtr = std::shared_ptr<MotionStreak>;

// A ribbon that follows the node across the screen: a point is kept each time the node has moved
// `minSegment` pixels, and each point fades out over `fadeSeconds`.
class MotionStreak : public Node {
 public:
  // A null texture draws the ribbon in its colour.
  static MotionStreakPtr create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                TexturePtr texture = nullptr);
  // The texture by file; a missing file draws the ribbon in its colour.
  static MotionStreakPtr create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                const std::string& textureFile);

  // Until the starting position counts as set, the ribbon waits for the node's first move and
  // starts from there; once set, it starts from wherever the node stands.
  void setStartingPositionInitialized(bool initialized) { startSet_ = initialized; }
  bool isStartingPositionInitialized() const { return startSet_; }

  void reset() { points_.clear(); }
  std::size_t getPointCount() const { return points_.size(); }

  void onEnter() override;
  void onExit() override;
  void update(double dt) override;
  // The ribbon is kept in screen space, so it ignores its own transform when drawn.
  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, TexturePtr texture);
  struct Point {
    Vec2 position;
    float age;
  };

  float fade_;
  float minSegment_;
  float width_;
  TexturePtr texture_;
  std::deque<Point> points_;
  bool startSet_ = false;
  std::optional<Vec2> firstSeen_;
};

}  // namespace platform
