#pragma once

#include "app/drive/Drive.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Drives of the real game over the build's packaged data, each test with a data folder and a
// config folder of its own (empty at the start), the network off and a fixed seed.
class DriveTest : public ::testing::Test {
protected:
    struct Run {
        int status = 0;
        std::vector<nlohmann::json> lines;
        std::string errors;
    };

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        folder = std::filesystem::temp_directory_path() / ("vemko-drive-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "config");
        // The desktop host's settings file of whoever runs the tests stays out of them.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    }

    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path dataFolder(const std::string& name = "data") const { return folder / name; }

    // The coins the title gives a new player, from the packaged tuning.
    static int firstRunGift()
    {
        std::ifstream in(std::string(VEMKO_ASSET_DIR) + "/hd/gameconfig.json");
        return nlohmann::json::parse(in).at("FirstPlayGame").get<int>();
    }

    std::vector<std::string> arguments(const std::vector<std::string>& extra, const std::string& data = "data") const
    {
        std::vector<std::string> all{"--data", dataFolder(data).string(), "--seed", "3", "--network", "off"};
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    }

    static Run toRun(const Drive::Result& result)
    {
        Run run{result.status, {}, result.errors};
        for (const std::string& line : result.lines)
            run.lines.push_back(nlohmann::json::parse(line));
        return run;
    }

    Run drive(const nlohmann::json& steps, const std::vector<std::string>& extra = {},
              const std::string& data = "data") const
    {
        return toRun(Drive::run(arguments(extra, data), nlohmann::json{{"steps", steps}}.dump()));
    }

    std::filesystem::path folder;
};
