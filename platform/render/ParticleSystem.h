#pragma once

#include "platform/core/DrawContext.h"
#include "platform/core/Node.h"
#include "platform/render/ParticleDefinition.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ParticleSystem;
using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

// Particles emitted around the node's origin, aged by the per-node update on the Director's clock,
// with randomness from the game generator. Starts active; a finite duration stops emission, and
// with auto-remove the node leaves its parent once the last particle has died.
class ParticleSystem : public Node {
 public:
  // nullptr when the file is missing or is not a particle definition. The definition's source
  // position becomes the node's position; a texture that cannot be loaded falls back to a disc.
  static ParticleSystemPtr create(const std::string& plistFile);
  static ParticleSystemPtr createWithDefinition(const ParticleDefinition& definition, TexturePtr texture = nullptr);
  // A short burst in all directions.
  static ParticleDefinition explosionDefinition();

  // Changes take effect for particles emitted afterwards.
  ParticleDefinition& definition() { return definition_; }
  const ParticleDefinition& definition() const { return definition_; }
  void setTexture(TexturePtr texture);
  const TexturePtr& getTexture() const { return texture_; }
  BlendFunc getBlendFunc() const;

  void setAutoRemoveOnFinish(bool autoRemove);
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  // Drops every particle and starts emitting again from time 0.
  void resetSystem();
  // Stops emitting; living particles age out.
  void stopSystem();
  bool isActive() const { return active_; }
  std::size_t getParticleCount() const { return particles_.size(); }
  double getElapsed() const { return elapsed_; }

  void onEnter() override;
  void onExit() override;
  void update(double dt) override;
  void draw(DrawContext& context, const AffineTransform& nodeToWorld, std::uint8_t displayedOpacity) override;

 private:
  struct Particle {
    Vec2 position, direction;
    Vec2 origin;  // the emitter's screen position when it was emitted
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, radius = 0, radiusDelta = 0, degreesPerSecond = 0;
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;
    ParticleDefinition::Rgba color, colorDelta;
    float life = 0;
  };

  ParticleSystem(const ParticleDefinition& definition, TexturePtr texture);
  void emit();
  void step(Particle& particle, float dt) const;
  void removeWhenFinished();

  ParticleDefinition definition_;
  TexturePtr texture_;
  std::vector<Particle> particles_;
  bool active_ = true;
  bool autoRemove_ = false;
  bool removing_ = false;
  double elapsed_ = 0;
  double emitCounter_ = 0;
};

}  // namespace platform
