/*
 * Checks that a trapped error names the current level exactly while a level scene exists.
 * ErrorTrap hands each error to UserReport, which asks LevelViewer for the level, and the newest
 * cached entry is then read back.
 */
#include "LevelSceneFixture.h"

#include "engine/ErrorTrap.h"
#include "engine/HostSettings.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"

namespace {

// Error reports, trapped while offline, go to the report cache of the save.
class ErrorReports : public LevelSceneTest {
protected:
    void SetUp() override
    {
        LevelSceneTest::SetUp();
        // Keeps a copy of the shared settings, because the next line changes them for the whole
        // process and TearDown must restore them.
        saved = HostSettings::instance();
        HostSettings::instance().networkConnected = false;
        UserReport::setSources({{}, &LevelViewer::instanceLevel, {}});
        ErrorTrap::clear();
        ErrorTrap::setReporter(&UserReport::reportError);
        // Needs the base SetUp to have filled level 1 first.
        levels[4] = levels[1];
    }
    void TearDown() override
    {
        ErrorTrap::setReporter({});
        UserReport::setSources({});
        HostSettings::instance() = saved;
        LevelSceneTest::TearDown();
    }

    nlohmann::json lastReport() const { return DataHelper::getCachedLog().back(); }

    HostSettings saved;
};

} // namespace

TEST_F(ErrorReports, CarryTheLevelOnlyWhileALevelSceneExists)
{
    ErrorTrap::trap("before any level scene", "s");
    EXPECT_FALSE(lastReport().contains("level")) << lastReport();

    enterLevel(4);
    ErrorTrap::trap("while level 4 runs", "s");
    EXPECT_EQ(lastReport()["level"], 4);

    LevelViewer::resetInstance();
    ErrorTrap::trap("after the level scene is gone", "s");
    EXPECT_FALSE(lastReport().contains("level")) << lastReport();
}
