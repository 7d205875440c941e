#include <gtest/gtest.h>

#include <filesystem>

// The test harness itself: sources and build folders are where CMake says.
TEST(Build, SourceTreeIsVisible) {
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VEMKO_SOURCE_DIR) / "CMakeLists.txt"));
}
