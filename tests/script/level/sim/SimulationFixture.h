#pragma once

#include "script/level/sim/LevelSimulation.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Simulations over the source tree's packaged data, with level pairs written to a folder of
// the test's own.
class SimulationTest : public ::testing::Test {
protected:
    struct Result {
        int status = 0;
        std::vector<nlohmann::json> lines;
        std::string output;
        std::string errors;
    };

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() / ("vemko-sim-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    static SimulationStage::Setup setup()
    {
        return {VEMKO_ASSET_DIR, {}};
    }

    Result simulate(const std::string& script, const SimulationStage::Setup& data = setup()) const
    {
        std::ostringstream out;
        std::ostringstream err;
        Result result;
        result.status = LevelSimulation::runScriptText(script, data, out, err);
        result.output = out.str();
        result.errors = err.str();
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);)
            result.lines.push_back(nlohmann::json::parse(line));
        return result;
    }

    Result simulate(const nlohmann::json& script) const { return simulate(script.dump()); }

    // Writes a level pair and returns a script naming it.
    nlohmann::json scriptFor(const std::vector<std::string>& rows, int moves, const nlohmann::json& target,
                             int colours = 4) const
    {
        const nlohmann::json level = {{"bubbletypes", colours}, {"moves", moves}, {"chessbordmovetype", 1},
                                      {"level", rows}};
        const std::filesystem::path levelFile = folder / "level.json";
        const std::filesystem::path targetFile = folder / "target.json";
        std::ofstream(levelFile) << level.dump();
        std::ofstream(targetFile) << target.dump();
        return {{"levelFile", levelFile.string()}, {"targetFile", targetFile.string()}, {"seed", 5}};
    }

    std::filesystem::path folder;
};

// kind 0, nothing but the piece.
inline std::string pieceCell(int piece) { return "0-0-0-0-0-0-0-0-0-" + std::to_string(piece) + "-0-0"; }

// 9 x 10 with no match: rows alternate A B C D ... and C D A B ...; row 1 starts A A C, so
// swapping cells 12 and 21 lines up three A (1001) in row 1.
inline std::vector<std::string> plainRows()
{
    std::vector<std::string> rows;
    std::string spawn;
    for (int col = 1; col <= 9; ++col)
        spawn += (col > 1 ? "|" : "") + std::string("11-0-0-0-0-0-0-0-0-0-0-0");
    rows.push_back(spawn);
    for (int row0 = 1; row0 <= 9; ++row0) {
        std::string row;
        for (int col = 1; col <= 9; ++col) {
            int colour = (row0 % 2 == 1) ? (col - 1) % 4 : (col + 1) % 4;
            if (row0 == 1 && col == 2)
                colour = 0;
            if (row0 == 1 && col == 3)
                colour = 2;
            row += (col > 1 ? "|" : "") + pieceCell(1001 + colour);
        }
        rows.push_back(row);
    }
    return rows;
}

inline constexpr int kMatchA = 12;  // with kMatchB: lines up three A in row 1
inline constexpr int kMatchB = 21;
inline constexpr int kDeadA = 50;   // with kDeadB: lines nothing up
inline constexpr int kDeadB = 51;

// A lock target on a board without locks: never met.
inline nlohmann::json unmetTarget()
{
    return {{"starscore", {100, 200, 300}}, {"coinParameters", {10, 20, 30}}, {"drop1", {{"id", 6104}, {"count", 5}}}};
}
