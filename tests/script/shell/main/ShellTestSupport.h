#pragma once

#include "engine/HostSettings.h"
#include "engine/UserDefault.h"
#include "platform/core/Director.h"
#include "platform/services/FileUtils.h"
#include "script/shell/Helper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        writable = std::filesystem::temp_directory_path() /
                   ("vemko-shell-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(writable);
        std::filesystem::create_directories(writable);
        auto& files = platform::FileUtils::instance();
        files.setWritablePath(writable.string() + "/");
        files.setResourceRoot(packagedFixtureRoot());
        files.setSearchPaths({});
        Helper::addSearchPath("", false);
        HostSettings::instance().encryptSave = false;
        UserDefault::load(files.getWritablePath());
        platform::Director::instance().useSimulatedClock();
        platform::Director::instance().reset();
        Helper::reset();
    }

    void TearDown() override {
        Helper::reset();
        platform::Director::instance().reset();
        platform::FileUtils::instance().setSearchPaths({});
        std::filesystem::remove_all(writable);
    }

    std::filesystem::path saveFile() const { return writable / "GameConfig.json"; }
    // A new store over the same directory: what the next start of the game reads.
    void restartStore() { UserDefault::load(platform::FileUtils::instance().getWritablePath()); }

    std::filesystem::path writable;
};
