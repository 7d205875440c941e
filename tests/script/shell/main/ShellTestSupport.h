#pragma once

#include "script/shell/Helper.h"
#include "tests/support/GameTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

// Packaged data of these tests: a small tuning file and one level target file.
inline std::string packagedFixtureRoot() {
    return std::string(VEMKO_SOURCE_DIR) + "/tests/script/shell/main/data/";
}

inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeWholeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh writable directory and save store per test, the packaged folders mounted, the
// simulated clock, and a shell with nothing recorded.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.emplace(GameTestContext::Setup{{540, 960}, packagedFixtureRoot(), {}, 7});
        writable = context->writablePath();
        Helper::addSearchPath("", false);
    }

    void TearDown() override { context.reset(); }

    std::filesystem::path saveFile() const { return writable / "GameConfig.json"; }
    void restartStore() { context->restartStore(); }

    std::optional<GameTestContext> context;
    std::filesystem::path writable;
};
