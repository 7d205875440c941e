#pragma once

#include "AssetIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Shared fixture: the build's asset folder, indexed once per test program.
class PackagedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { index_ = std::make_unique<AssetIndex>(VEMKO_ASSET_DIR); }
    static void TearDownTestSuite() { index_.reset(); }
    static const AssetIndex& assets() { return *index_; }

    // One line per problem, so a failure names everything that is wrong at once.
    static std::string listing(const std::vector<std::string>& problems) {
        std::string out;
        for (const std::string& p : problems) out += "\n  " + p;
        return out;
    }

private:
    static inline std::unique_ptr<AssetIndex> index_;
};
