#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace platform {

// A particle system's definition in the common particle-designer property-list keys.
// Sizes and radii use -1 (kEqualsStart) for "end equals start".
struct ParticleDefinition {
  static constexpr float kEqualsStart = -1.0f;
  // Definitions may come with downloaded content; a larger count is cut to this.
  static constexpr int kMaxParticles = 20000;
  enum class EmitterMode { Gravity = 0, Radius = 1 };
  // Free: a particle stays where it was emitted on the screen when the emitter moves on (so a
  // moving emitter leaves a trail); Grouped: particles move with the emitter. Relative is taken
  // as Free.
  enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };
  struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
  };

  int maxParticles = 0;
  float duration = -1;  // -1: runs until stopped
  float emissionRate = 0;
  float angle = 0, angleVariance = 0;
  float life = 0, lifeVariance = 0;
  float startSize = 0, startSizeVariance = 0, endSize = kEqualsStart, endSizeVariance = 0;
  float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
  float sourceX = 0, sourceY = 0, positionVarianceX = 0, positionVarianceY = 0;
  Rgba startColor, startColorVariance, endColor, endColorVariance;
  int blendSource = 0x0302, blendDestination = 0x0303;  // GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA
  EmitterMode mode = EmitterMode::Gravity;
  PositionType positionType = PositionType::Free;
  // gravity mode
  float gravityX = 0, gravityY = 0, speed = 0, speedVariance = 0;
  float radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
  bool rotationIsDir = false;
  // radius mode
  float startRadius = 0, startRadiusVariance = 0, endRadius = kEqualsStart, endRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;
  std::string textureFileName;
  std::string textureImageData;  // Base64 of gzip'd (or plain) image bytes; empty when absent

  // Reads a definition already parsed from its ".plist"; nullopt when it is not a dictionary or
  // names no (or a negative) particle count.
  static std::optional<ParticleDefinition> fromPlist(const nlohmann::json& plist);
};

}  // namespace platform
