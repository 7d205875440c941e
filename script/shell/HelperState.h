#pragma once

#include "script/shell/Helper.h"

#include <map>
#include <optional>
#include <string>

// The shell's state for one run, shared by the Helper source files.
namespace Helper {

struct HelperState {
    std::map<SceneKind, SceneModule> modules;
    std::function<platform::ScenePtr()> loadingScene;
    platform::NodePtr runningInstance;
    std::optional<SceneKind> runningKind;
    std::optional<double> enterTimeMs;
    LifecycleHooks hooks;
    SoundOutput soundOutput;
    // Effect name -> director time in ms of its last start through playEffect.
    std::map<std::string, double, std::less<>> audioEffectIdPool;
    bool effectsMuted = false;
    std::optional<nlohmann::json> animationConfig;
    std::optional<ChessBatches> chessBatches;
    BatchLoader batchLoader;
};

HelperState& helperState();

// The one clock, in milliseconds.
double nowMs();

}  // namespace Helper
