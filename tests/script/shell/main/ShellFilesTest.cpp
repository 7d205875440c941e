/*
 * Contrasts two ways of reading a data file: through the search paths, where a downloaded copy
 * wins, and straight from the package, where it is ignored.
 */
#include "script/shell/ShellFiles.h"

#include "ShellTestSupport.h"
#include "platform/services/FileUtils.h"

namespace {

using ShellFilesTest = ShellTest;

TEST_F(ShellFilesTest, PackagedReadsIgnoreADownloadedCopy) {
    const std::string root = platform::FileUtils::instance().getWritablePath() + "package/";
    // The same file name with a different log server, so the text that comes back tells which copy
    // was read.
    writeWholeFile(root + "hd/gameconfig.json", R"({"LogServer": "collector.elsewhere.test"})");
    ASSERT_TRUE(Helper::addSearchPath(root, true));

    const auto searched = ShellFiles::readThroughSearchPaths("gameconfig.json");
    const auto packaged = ShellFiles::readPackaged("gameconfig.json");
    ASSERT_TRUE(searched && packaged);
    EXPECT_NE(searched->find("collector.elsewhere.test"), std::string::npos);
    EXPECT_NE(packaged->find("log.vemko.test"), std::string::npos);
    // A bare name is enough: the reader finds the file inside leveldata.
    EXPECT_EQ(ShellFiles::readPackaged("leveltarget_001.json"),
              readWholeFile(packagedFixtureRoot() + "leveldata/leveltarget_001.json"));
}

TEST_F(ShellFilesTest, PackagedReadsRefuseUnsafeNames) {
    // A climbing path, an absolute path and an empty name all yield no value instead of throwing.
    for (const char* name : {"../main/data/gameconfig.json", "/etc/hostname", ""}) {
        EXPECT_EQ(ShellFiles::readPackaged(name), std::nullopt) << name;
    }
}

}  // namespace
