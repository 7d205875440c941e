/*
 * Converts an already parsed property list into a ParticleDefinition, reading leniently: a missing
 * or unusable value takes a fallback instead of failing the load. Only the particle count can
 * reject the whole definition. The helpers read one number, one string or one four-channel colour,
 * and fromPlist applies them key by key.
 */
#include "platform/render/ParticleDefinition.h"

#include "platform/services/DataNumber.h"

#include <algorithm>

namespace platform {

namespace {

// Accepts a JSON number or a string holding one. std::stof reads the leading number, so "12.5"
// gives 12.5, and it throws on text with no number or one out of range, which ends in the
// fallback.
float real(const nlohmann::json& plist, const char* key, float fallback = 0) {
  auto found = plist.find(key);
  if (found == plist.end()) return fallback;
  if (found->is_number()) return clampNumber<float>(found->get<double>());
  if (found->is_string()) {
    try {
      return std::stof(found->get<std::string>());
    } catch (const std::exception&) {
      return fallback;
    }
  }
  return fallback;
}

std::string text(const nlohmann::json& plist, const char* key) {
  auto found = plist.find(key);
  return found != plist.end() && found->is_string() ? found->get<std::string>() : std::string();
}

ParticleDefinition::Rgba colour(const nlohmann::json& plist, const std::string& prefix) {
  return {real(plist, (prefix + "Red").c_str()), real(plist, (prefix + "Green").c_str()),
          real(plist, (prefix + "Blue").c_str()), real(plist, (prefix + "Alpha").c_str())};
}

}  // namespace

std::optional<ParticleDefinition> ParticleDefinition::fromPlist(const nlohmann::json& plist) {
  if (!plist.is_object() || !plist.contains("maxParticles")) return std::nullopt;
  ParticleDefinition d;
  // The fallback of -1 makes an unreadable count fail the next check.
  const float count = real(plist, "maxParticles", -1);
  // Written as a negation so that NaN, which std::stof can return for a string, is rejected along
  // with negative counts.
  if (!(count >= 0)) return std::nullopt;
  d.maxParticles = clampNumber<int>(count, 0, kMaxParticles);
  d.duration = real(plist, "duration", -1);
  d.angle = real(plist, "angle");
  d.angleVariance = real(plist, "angleVariance");
  d.life = real(plist, "particleLifespan");
  d.lifeVariance = real(plist, "particleLifespanVariance");
  // Needs the count and lifespan read above. Without an explicit rate, 100 particles living 2
  // seconds give 50 per second, enough to keep the count near its maximum. A lifespan of 0 gives
  // rate 0 instead of a division by zero, and the system then emits nothing.
  d.emissionRate = real(plist, "emissionRate", d.life > 0 ? static_cast<float>(d.maxParticles) / d.life : 0);
  d.startSize = real(plist, "startParticleSize");
  d.startSizeVariance = real(plist, "startParticleSizeVariance");
  d.endSize = real(plist, "finishParticleSize", kEqualsStart);
  d.endSizeVariance = real(plist, "finishParticleSizeVariance");
  d.startSpin = real(plist, "rotationStart");
  d.startSpinVariance = real(plist, "rotationStartVariance");
  d.endSpin = real(plist, "rotationEnd");
  d.endSpinVariance = real(plist, "rotationEndVariance");
  d.sourceX = real(plist, "sourcePositionx");
  d.sourceY = real(plist, "sourcePositiony");
  d.positionVarianceX = real(plist, "sourcePositionVariancex");
  d.positionVarianceY = real(plist, "sourcePositionVariancey");
  d.startColor = colour(plist, "startColor");
  d.startColorVariance = colour(plist, "startColorVariance");
  d.endColor = colour(plist, "finishColor");
  d.endColorVariance = colour(plist, "finishColorVariance");
  d.blendSource = clampNumber<int>(real(plist, "blendFuncSource", 0x0302));
  d.blendDestination = clampNumber<int>(real(plist, "blendFuncDestination", 0x0303));
  // Anything other than exactly 1 selects gravity mode.
  d.mode = real(plist, "emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
  const float positionType = real(plist, "positionType");
  d.positionType = positionType == 2 ? PositionType::Grouped : positionType == 1 ? PositionType::Relative : PositionType::Free;
  d.gravityX = real(plist, "gravityx");
  d.gravityY = real(plist, "gravityy");
  d.speed = real(plist, "speed");
  d.speedVariance = real(plist, "speedVariance");
  d.radialAccel = real(plist, "radialAcceleration");
  d.radialAccelVariance = real(plist, "radialAccelVariance");
  d.tangentialAccel = real(plist, "tangentialAcceleration");
  d.tangentialAccelVariance = real(plist, "tangentialAccelVariance");
  d.rotationIsDir = real(plist, "rotationIsDir") != 0;
  // In radius mode particles travel from the "max" radius to the "min" one, hence start and end
  // here.
  d.startRadius = real(plist, "maxRadius");
  d.startRadiusVariance = real(plist, "maxRadiusVariance");
  d.endRadius = real(plist, "minRadius", kEqualsStart);
  d.endRadiusVariance = real(plist, "minRadiusVariance");
  d.rotatePerSecond = real(plist, "rotatePerSecond");
  d.rotatePerSecondVariance = real(plist, "rotatePerSecondVariance");
  // An absent or non-string entry becomes an empty string.
  d.textureFileName = text(plist, "textureFileName");
  d.textureImageData = text(plist, "textureImageData");
  return d;
}

}  // namespace platform
