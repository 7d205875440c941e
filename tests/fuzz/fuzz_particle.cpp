// Particle files: read into a definition, then a system made from it runs for a second of frames.
#include "FuzzSupport.h"

#include "platform/render/ParticleDefinition.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto plist = platform::Plist::parse(fuzz::bytesOf(data, size));
    const auto definition = plist ? platform::ParticleDefinition::fromPlist(*plist) : std::nullopt;
    if (!definition)
        return 0;
    const platform::ParticleSystemPtr system = platform::ParticleSystem::createWithDefinition(*definition);
    for (int frame = 0; frame < 60; ++frame)
        system->update(1.0 / 60);
    return 0;
}
