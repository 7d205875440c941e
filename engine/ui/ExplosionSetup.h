#pragma once

#include <nlohmann/json.hpp>

#include "platform/render/ParticleSystem.h"

// Configures an explosion particle system from a layout entry's keys (sizes and
// speeds times the layout scale; a StartSize of -1 means the texture's width) and
// restarts it.
class ExplosionSetup {
public:
    static void apply(platform::ParticleSystem& system, const nlohmann::json& entry);
};
