#include "script/level/sim/SimulationError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The built game's data, every file linked but the tuning, which gets one value of the wrong type.
// The tuning is read once a run, so this runs the game itself on that folder.
class BadTuningTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("vemko-bad-tuning-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        const fs::path assets = VEMKO_BINARY_DIR "/assets";
        for (const auto& entry : fs::recursive_directory_iterator(assets)) {
            const fs::path target = folder / fs::relative(entry.path(), assets);
            if (entry.is_directory())
                fs::create_directories(target);
            else if (entry.path().filename() != "gameconfig.json")
                fs::create_symlink(entry.path(), target);
        }
        nlohmann::json tuning = nlohmann::json::parse(std::ifstream(assets / "hd/gameconfig.json"));
        tuning["SwapMoveTime"] = "fast";
        std::ofstream(folder / "hd/gameconfig.json") << tuning.dump();
        std::ofstream(folder / "script.json") << R"({"level": 1, "seed": 1, "swaps": [[1, 2]]})";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Exit status and everything the game printed.
    std::pair<int, std::string> run(const std::string& arguments) const
    {
        const std::string command = std::string(VEMKO_BINARY_DIR "/app/vemko --headless --assets ") +
                                    folder.string() + " " + arguments + " 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string output;
        char buffer[4096];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        const int status = pipe ? ::pclose(pipe) : -1;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    fs::path folder;
};

// The level scene's build fails on the value: it is reported and the run ends, instead of playing on
// a scene that was left half-built.
TEST_F(BadTuningTest, TheSimulationNamesTheValueAndEndsCleanly)
{
    const auto [status, output] = run("--simulate " + (folder / "script.json").string());
    EXPECT_EQ(status, SimulationError::kSceneFailed) << output;
    EXPECT_NE(output.find("\"SwapMoveTime\" is not a number"), std::string::npos) << output;
}

} // namespace
