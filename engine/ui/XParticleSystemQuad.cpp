/*
 * Loads a particle system and multiplies the lengths in its definition by the layout scale, in
 * place and once, since a second pass would scale them again.
 */
#include "engine/ui/XParticleSystemQuad.h"

#include "engine/UiLayoutParser.h"

platform::ParticleSystemPtr XParticleSystemQuad::create(const std::string& definitionFile)
{
    platform::ParticleSystemPtr system = platform::ParticleSystem::create(definitionFile);
    if (system)
        scaleLengths(system->definition(), UiLayoutParser::MinScale);
    return system;
}

void XParticleSystemQuad::scaleLengths(platform::ParticleDefinition& d, double scale)
{
    using Definition = platform::ParticleDefinition;
    const auto s = static_cast<float>(scale);
    const auto scaleUnlessMarker = [s](float& value) {
        // A scaled marker would no longer equal kEqualsStart and would pass for a real length.
        if (value != Definition::kEqualsStart)
            value *= s;
    };
    // Only the fields of the active emitter mode are scaled; speeds and accelerations are lengths
    // over time, so they scale too.
    if (d.mode == Definition::EmitterMode::Gravity) {
        for (float* length : {&d.gravityX, &d.gravityY, &d.speed, &d.speedVariance, &d.tangentialAccel,
                              &d.tangentialAccelVariance, &d.radialAccel, &d.radialAccelVariance})
            *length *= s;
    } else {
        d.startRadius *= s;
        d.startRadiusVariance *= s;
        scaleUnlessMarker(d.endRadius);
        d.endRadiusVariance *= s;
    }
    d.startSize *= s;
    d.startSizeVariance *= s;
    scaleUnlessMarker(d.endSize);
    d.endSizeVariance *= s;
    d.positionVarianceX *= s;
    d.positionVarianceY *= s;
}
