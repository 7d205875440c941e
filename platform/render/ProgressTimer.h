#pragma once

#include "platform/core/Node.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <vector>

namespace platform {

class ProgressTimer;
using ProgressTimerPtr = std::shared_ptr<ProgressTimer>;

// Shows part of a sprite by a percentage: radial sweeps clockwise from twelve o'clock around the
// midpoint (anticlockwise when reversed); bar grows from the midpoint along the change rate.
class ProgressTimer : public Node {
 public:
  enum class Type { Radial, Bar };

  // nullptr for a null sprite.
  static ProgressTimerPtr create(SpritePtr sprite);

  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // Clamped to [0, 100].
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }
  void setReverseDirection(bool reversed) { reversed_ = reversed; }
  bool isReverseDirection() const { return reversed_; }
  // In [0, 1] of the sprite: the radial centre, or where a bar starts growing.
  void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
  Vec2 getMidpoint() const { return midpoint_; }
  // Bar only: (1, 0) grows horizontally, (0, 1) vertically.
  void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
  const SpritePtr& getSprite() const { return sprite_; }

  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  explicit ProgressTimer(SpritePtr sprite);
  // The shown area as a fan around its first point, in [0, 1] of the sprite.
  std::vector<Vec2> radialOutline() const;
  std::vector<Vec2> barOutline() const;

  SpritePtr sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  bool reversed_ = false;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
};

}  // namespace platform
