/*
 * Overwrites a live particle system's definition key by key, then restarts it. A key that is
 * missing or of the wrong type falls back to the value the definition already holds, so an entry
 * needs to name only what it changes. The texture is handled first because the start size may be
 * read from it.
 */
#include "engine/ui/ExplosionSetup.h"

#include "engine/UiLayoutParser.h"
#include "platform/render/TextureCache.h"
#include "platform/services/DataNumber.h"

using nlohmann::json;

namespace {

// A number stored as a string counts as missing and gives the fallback.
float number(const json& entry, const char* key, float fallback)
{
    auto it = entry.find(key);
    return (it != entry.end() && it->is_number()) ? it->get<float>() : fallback;
}

platform::ParticleDefinition::Rgba colorOf(const json& entry, const char* key, platform::ParticleDefinition::Rgba fallback)
{
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number())
        return fallback;
    // Only the low 24 bits count, as red, green, blue: 0xFF8000 gives 1, about 0.502 and 0. Alpha
    // is fixed at 1.
    const auto bits = static_cast<std::uint32_t>(platform::numberOr<std::int64_t>(*it, 0));
    return {((bits >> 16) & 255) / 255.0f, ((bits >> 8) & 255) / 255.0f, (bits & 255) / 255.0f, 1};
}

}  // namespace

void ExplosionSetup::apply(platform::ParticleSystem& system, const json& entry)
{
    platform::ParticleDefinition& d = system.definition();
    const auto scale = static_cast<float>(UiLayoutParser::MinScale);
    if (auto texture = entry.find("Texture"); texture != entry.end() && texture->is_string()) {
        if (platform::TexturePtr loaded = platform::TextureCache::instance().addImage(texture->get<std::string>()))
            system.setTexture(loaded);
    }
    // The count is held between 0 and kMaxParticles, whatever the entry asks for.
    d.maxParticles = platform::clampNumber<int>(number(entry, "TotalParticle", static_cast<float>(d.maxParticles)), 0,
                                                platform::ParticleDefinition::kMaxParticles);
    d.duration = number(entry, "Duration", d.duration);
    d.life = number(entry, "Life", d.life);
    d.lifeVariance = number(entry, "LifeVar", d.lifeVariance);
    d.gravityX = number(entry, "ExplosionDirectionX", d.gravityX);
    d.gravityY = number(entry, "ExplosionDirectionY", d.gravityY);
    // The fallback is divided by the scale because the result is multiplied by it: with scale 2
    // and a current speed of 60, a missing key gives 30 * 2 = 60, while "Speed": 50 gives 100.
    d.speed = number(entry, "Speed", d.speed / scale) * scale;
    d.speedVariance = number(entry, "SpeedVar", d.speedVariance / scale) * scale;
    d.angle = number(entry, "Angle", d.angle);
    d.angleVariance = number(entry, "AngleVar", d.angleVariance);
    const float startSize = number(entry, "StartSize", d.startSize / scale);
    // The -1 is compared before scaling, and the texture's pixel width is then used unscaled.
    const bool textureWidth = startSize == -1 && system.getTexture();
    d.startSize = textureWidth ? static_cast<float>(system.getTexture()->getPixelsWide()) : startSize * scale;
    d.startSizeVariance = number(entry, "StartSizeVar", d.startSizeVariance / scale) * scale;
    d.startColor = colorOf(entry, "StartColor", d.startColor);
    d.startColorVariance = colorOf(entry, "StartColorVar", d.startColorVariance);
    d.endColor = colorOf(entry, "EndColor", d.endColor);
    d.endColorVariance = colorOf(entry, "EndColorVar", d.endColorVariance);
    system.resetSystem();
}
