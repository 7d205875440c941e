#pragma once

#include <string>

#include "platform/render/ParticleSystem.h"

// Particle systems from definition files with every length taken to the screen by
// the layout scale; the "end equals start" markers are kept as they are.
class XParticleSystemQuad {
public:
    // Null when the file is no particle definition.
    static platform::ParticleSystemPtr create(const std::string& definitionFile);
    static void scaleLengths(platform::ParticleDefinition& definition, double scale);
};
