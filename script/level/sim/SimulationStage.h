#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The headless surroundings of one simulated level: the simulated clock, the files the game
// reads, a save store of its own in a temporary folder (the player's save is never touched)
// and silent sounds. When the stage goes, the scene, the clock, the events and the handlers
// it set are reset and the save folder is removed.
class SimulationStage {
public:
    struct Setup {
        std::string resourceRoot;                   // the packaged assets folder
        std::vector<std::string> extraSearchPaths;  // searched after the packaged folders
    };

    explicit SimulationStage(const Setup& setup);
    ~SimulationStage();
    SimulationStage(const SimulationStage&) = delete;
    SimulationStage& operator=(const SimulationStage&) = delete;

    // The first error a callback of the scene raised since the stage was set up.
    const std::optional<std::string>& callbackError() const { return callbackError_; }

private:
    std::filesystem::path saveFolder_;
    std::optional<std::string> callbackError_;
};
