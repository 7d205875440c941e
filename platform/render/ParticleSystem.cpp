/*
 * Simulates and draws a set of short-lived particles described by one definition. Each update
 * emits new particles, checks the duration, steps every particle, erases the dead ones and finally
 * idles the node or schedules its removal. Emission picks the random values once and stores
 * changes as per-second rates, so stepping needs no randomness. Drawing turns the surviving
 * particles into quads submitted together with one texture and blend mode.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleDefinitionCache.h"
#include "platform/render/ParticleTexture.h"
#include "platform/render/QuadBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr int kGlOne = 1;
constexpr int kGlDstColor = 0x0306;

// A draw in [-1, 1).
float spread() { return static_cast<float>(gameRandom().nextDouble() * 2 - 1); }

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// Each channel varies independently and is clamped to 0..1.
ParticleDefinition::Rgba randomColour(const ParticleDefinition::Rgba& base, const ParticleDefinition::Rgba& variance) {
  auto channel = [](float value, float range) { return std::clamp(value + range * spread(), 0.0f, 1.0f); };
  return {channel(base.r, variance.r), channel(base.g, variance.g), channel(base.b, variance.b),
          channel(base.a, variance.a)};
}

// Clamps first because stepping can carry a channel slightly outside 0..1; 0.5 becomes 128.
std::uint8_t byteOf(float fraction) { return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255)); }

}  // namespace

// The definition is copied, so edits through definition() affect this system alone and not the
// cached entry it may come from.
ParticleSystem::ParticleSystem(const ParticleDefinition& definition, TexturePtr texture)
    : definition_(definition), texture_(texture ? std::move(texture) : ParticleTexture::defaultDisc()) {
  setPosition(definition.sourceX, definition.sourceY);
}

ParticleSystemPtr ParticleSystem::create(const std::string& plistFile) {
  const ParticleDefinition* definition = ParticleDefinitionCache::instance().find(plistFile);
  if (!definition) return nullptr;
  return createWithDefinition(*definition, ParticleTexture::load(*definition, plistFile));
}

ParticleSystemPtr ParticleSystem::createWithDefinition(const ParticleDefinition& definition, TexturePtr texture) {
  return ParticleSystemPtr(new ParticleSystem(definition, std::move(texture)));
}

ParticleDefinition ParticleSystem::explosionDefinition() {
  ParticleDefinition d;
  d.maxParticles = 700;
  d.duration = 0.1f;
  // The rate of 7000 per second fits all 700 particles into the 0.1 second duration.
  d.emissionRate = 700 / 0.1f;
  d.angle = 90;
  d.angleVariance = 360;
  d.speed = 70;
  d.speedVariance = 40;
  d.life = 5;
  d.lifeVariance = 2;
  d.startSize = 15;
  d.startSizeVariance = 10;
  d.endSize = ParticleDefinition::kEqualsStart;
  d.startColor = {0.7f, 0.1f, 0.2f, 1};
  d.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
  d.endColor = {0.5f, 0.5f, 0.5f, 0};
  d.endColorVariance = {0.5f, 0.5f, 0.5f, 0};
  d.blendDestination = kGlOne;
  return d;
}

void ParticleSystem::setTexture(TexturePtr texture) {
  texture_ = texture ? std::move(texture) : ParticleTexture::defaultDisc();
}

BlendFunc ParticleSystem::getBlendFunc() const {
  // A destination factor of one counts as additive whatever the source factor is; pairs not
  // matched here fall back to normal blending.
  if (definition_.blendDestination == kGlOne) return BlendFunc::Additive;
  if (definition_.blendSource == kGlDstColor && definition_.blendDestination == 0) return BlendFunc::Multiply;
  return BlendFunc::Normal;
}

void ParticleSystem::resetSystem() {
  particles_.clear();
  active_ = true;
  // A finished system may have been idled, so updates must be switched on again. Clearing
  // removing_ on the next line also cancels a removal that is already scheduled, because the
  // callback checks that flag.
  setUpdateIdle(false);
  removing_ = false;
  elapsed_ = 0;
  emitCounter_ = 0;
}

void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = definition_.duration;
  emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void ParticleSystem::update(double dt) {
  const float seconds = static_cast<float>(dt);
  if (active_ && definition_.emissionRate > 0) {
    // The fraction carries over between updates: at 10 per second and steps of 0.25, the counter
    // reaches 2.5 and emits two, then reaches 3.0 and emits three.
    emitCounter_ += dt * definition_.emissionRate;
    while (emitCounter_ >= 1 && particles_.size() < static_cast<std::size_t>(definition_.maxParticles)) {
      emit();
      emitCounter_ -= 1;
    }
    // Drops the backlog at the limit, so that particles dying later are not replaced in one sudden
    // burst.
    if (particles_.size() >= static_cast<std::size_t>(definition_.maxParticles)) emitCounter_ = 0;
  }
  // The duration is tested after emission, so a system shorter than a single step still emits in
  // that step. A negative duration never ends by itself.
  if (active_) {
    elapsed_ += dt;
    if (definition_.duration >= 0 && elapsed_ >= definition_.duration) stopSystem();
  }
  // Particles emitted above are stepped in this same update, so a new one has already aged by one
  // step when first drawn.
  for (Particle& particle : particles_) step(particle, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.life <= 0; });
  if (!active_ && particles_.empty()) {
    if (autoRemove_) {
      removeWhenFinished();
    } else {
      setUpdateIdle(true);  // nothing to step until the system is reset
    }
  }
}

void ParticleSystem::setAutoRemoveOnFinish(bool autoRemove) {
  autoRemove_ = autoRemove;
  // A finished system that now removes itself needs its next update.
  if (autoRemove) setUpdateIdle(false);
}

void ParticleSystem::emit() {
  const ParticleDefinition& d = definition_;
  Particle p;
  p.life = std::max(0.0f, d.life + d.lifeVariance * spread());
  // The rates below divide by the lifespan, so it is kept above zero. A particle whose life is
  // really 0 is erased in the same update.
  const float life = std::max(p.life, 1e-6f);
  p.position = Vec2{d.positionVarianceX * spread(), d.positionVarianceY * spread()};
  p.origin = getNodeToWorldTransform().apply(Vec2{0, 0});
  p.color = randomColour(d.startColor, d.startColorVariance);
  const ParticleDefinition::Rgba end = randomColour(d.endColor, d.endColorVariance);
  // Rates are per second: alpha going from 1 to 0 over 4 seconds gives -0.25.
  p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                  (end.a - p.color.a) / life};
  p.size = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
  // With "end equals start" the rate stays 0 and the end variance is not used.
  if (d.endSize != ParticleDefinition::kEqualsStart) {
    p.sizeDelta = (std::max(0.0f, d.endSize + d.endSizeVariance * spread()) - p.size) / life;
  }
  p.rotation = d.startSpin + d.startSpinVariance * spread();
  p.rotationDelta = (d.endSpin + d.endSpinVariance * spread() - p.rotation) / life;
  const float angle = radians(d.angle + d.angleVariance * spread());
  if (d.mode == ParticleDefinition::EmitterMode::Gravity) {
    const float speed = d.speed + d.speedVariance * spread();
    p.direction = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.radialAccel = d.radialAccel + d.radialAccelVariance * spread();
    p.tangentialAccel = d.tangentialAccel + d.tangentialAccelVariance * spread();
    // Negated because atan2 measures counterclockwise while draw() rotates clockwise: a direction
    // of (0, 1) gives -90.
    if (d.rotationIsDir) p.rotation = -std::atan2(p.direction.y, p.direction.x) * 180.0f / std::numbers::pi_v<float>;
  } else {
    p.radius = d.startRadius + d.startRadiusVariance * spread();
    if (d.endRadius != ParticleDefinition::kEqualsStart) {
      p.radiusDelta = (d.endRadius + d.endRadiusVariance * spread() - p.radius) / life;
    }
    p.angle = angle;
    // Holds radians per second despite its name, as step() adds it to an angle in radians; 180
    // degrees is stored as about 3.14.
    p.degreesPerSecond = radians(d.rotatePerSecond + d.rotatePerSecondVariance * spread());
  }
  particles_.push_back(p);
}

void ParticleSystem::step(Particle& p, float dt) const {
  p.life -= dt;
  if (p.life <= 0) return;
  if (definition_.mode == ParticleDefinition::EmitterMode::Gravity) {
    // Stays zero for a particle exactly on the emitter, which has no outward direction and would
    // divide by zero. At (3, 4) the radial direction is (0.6, 0.8) and the tangential one (-0.8,
    // 0.6), a quarter turn from it.
    Vec2 radial;
    if (p.position.x != 0 || p.position.y != 0) radial = p.position / p.position.length();
    const Vec2 tangential = Vec2{-radial.y, radial.x} * p.tangentialAccel;
    const Vec2 acceleration = radial * p.radialAccel + tangential + Vec2{definition_.gravityX, definition_.gravityY};
    // Velocity changes before position, so the acceleration already acts on this step's movement.
    p.direction += acceleration * dt;
    p.position += p.direction * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.radiusDelta * dt;
    // The position is rebuilt from angle and radius, so the random offset given at emission has no
    // effect in this mode. Angle 0 with radius 10 lies at (-10, 0).
    p.position = Vec2{-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
  }
  p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
             p.color.a + p.colorDelta.a * dt};
  p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
  p.rotation += p.rotationDelta * dt;
}

// Leaves the parent from a timer rather than from inside the update pass.
void ParticleSystem::removeWhenFinished() {
  // The flag keeps later updates from scheduling a second removal while one is pending. Without a
  // parent nothing is scheduled, and the next update tries again.
  if (removing_ || !getParent()) return;
  removing_ = true;
  // A weak pointer lets the node be destroyed while the timer waits; the callback then does
  // nothing.
  std::weak_ptr<Node> self = weak_from_this();
  Director::instance().getScheduler().scheduleOnce(
      [self] {
        if (auto node = std::static_pointer_cast<ParticleSystem>(self.lock()); node && node->removing_) {
          node->removeFromParent(true);
        }
      },
      0);
}

void ParticleSystem::draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) {
  if (particles_.empty() || !texture_) return;
  const float w = static_cast<float>(texture_->getPixelsWide()), h = static_cast<float>(texture_->getPixelsHigh());
  const auto uvs = QuadBuilder::cornerUvs(*texture_, Rect{0, 0, w, h}, false);
  const bool grouped = definition_.positionType == ParticleDefinition::PositionType::Grouped;
  const Vec2 here = nodeToWorld.apply(Vec2{0, 0});
  QuadBuilder quads;
  for (const Particle& p : particles_) {
    const float half = p.size / 2;
    // A free particle keeps to where it left the emitter: undo the emitter's move since then.
    const Vec2 moved = grouped ? Vec2{} : p.origin - here;
    // Order matters: spin about the particle's own centre, offset from the emitter, the node's
    // transform, and last the shift, which is in screen units and must not be scaled or rotated by
    // the node.
    const AffineTransform place = AffineTransform::concat(
        AffineTransform::concat(
            AffineTransform::concat(AffineTransform::rotationClockwise(p.rotation),
                                    AffineTransform::translation(p.position.x, p.position.y)),
            nodeToWorld),
        AffineTransform::translation(moved.x, moved.y));
    const Color4B color{byteOf(p.color.r), byteOf(p.color.g), byteOf(p.color.b),
                        static_cast<std::uint8_t>(byteOf(p.color.a) * displayedOpacity / 255)};
    quads.addCorners({place.apply(Vec2{-half, -half}), place.apply(Vec2{half, -half}), place.apply(Vec2{-half, half}),
                      place.apply(Vec2{half, half})},
                     uvs, color);
  }
  quads.submit(context, texture_.get(), getBlendFunc());
}

}  // namespace platform
