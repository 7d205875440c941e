/*
 * Tests error reporting and the advert policy request with the network marked as off. Reports then
 * end up in the cached log, where the tests read them back field by field. The fixture gives each
 * test a save store in a temporary folder and restores the shared host settings afterwards. The
 * error trap is joined to the reporter by hand where its filtering of repeats is tested.
 */
#include "engine/CommonHttp.h"
#include "engine/ErrorTrap.h"
#include "engine/HostSettings.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "platform/services/Crypto.h"
#include "platform/services/FileUtils.h"
#include "script/online/AdUtil.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A save store of its own, offline, with plain save text.
class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied before the first change, so that TearDown can put the shared settings back.
        saved = HostSettings::instance();
        HostSettings::instance().networkConnected = false;
        HostSettings::instance().encryptSave = false;
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("vemko-reports-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The path has to be set before the store is loaded from it.
        platform::FileUtils::instance().setWritablePath(dir.string());
        UserDefault::load(platform::FileUtils::instance().getWritablePath());
        XLog::setSink([](const std::string&) {});
    }
    void TearDown() override {
        XLog::setSink({});
        HostSettings::instance() = saved;
        std::filesystem::remove_all(dir);
    }

    HostSettings saved;
    std::filesystem::path dir;
};

TEST_F(Reports, OfflineErrorGoesToTheCacheWithItsFields) {
    // The percent sign and braces would be damaged if the message were ever used as a format
    // string.
    UserReport::reportError("bad 100% {}", "stack traceback:\n\tf");
    const auto cached = DataHelper::getCachedLog();
    ASSERT_EQ(cached.size(), 1u);
    const auto& event = cached[0];
    EXPECT_EQ(event["event"], "error");
    EXPECT_EQ(platform::Crypto::base64Decode(event["info"].get<std::string>()), "bad 100% {}");
    EXPECT_EQ(platform::Crypto::base64Decode(event["stack"].get<std::string>()), "stack traceback:\n\tf");
    EXPECT_EQ(event["deviceid"], "92c92e3af81e3f3113078e6f1cd0179b");
    EXPECT_TRUE(event.contains("scene"));
    EXPECT_TRUE(event["time"].is_number());
}

TEST_F(Reports, InstallIdIsMadeOnceAndStoredAtOnce) {
    const std::string id = UserReport::installId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(UserReport::installId(), id);
    // Reloads from disk without an explicit save, so the id is found only if installId wrote it
    // out itself.
    UserDefault::load(platform::FileUtils::instance().getWritablePath());
    EXPECT_EQ(UserDefault::getKeyValue("userreportuuid"), id);
}

TEST_F(Reports, TheTrapReportsEachMessageOnce) {
    // The trap remembers messages it has seen, so it starts empty here; three calls with two
    // different messages then give two reports.
    ErrorTrap::clear();
    ErrorTrap::setReporter(&UserReport::reportError);
    ErrorTrap::trap("same", "s");
    ErrorTrap::trap("same", "s");
    ErrorTrap::trap("other", "s");
    // The trap outlives this test and must not go on reporting into its store.
    ErrorTrap::setReporter({});
    EXPECT_EQ(DataHelper::getCachedLog().size(), 2u);
}

TEST_F(Reports, BodyKeepsBase64IntactThroughFormDecoding) {
    const std::string body = UserReport::requestBody({{"info", "a+b/c="}});
    // The JSON text is percent-encoded as a whole: + becomes %2B, / becomes %2F and = becomes %3D.
    // A bare + would be decoded as a space and spoil the base64.
    EXPECT_EQ(body, "info=%7B%22info%22%3A%22a%2Bb%2Fc%3D%22%7D");
}

TEST_F(Reports, AdvertPolicyIsNotAskedForOffline) {
    AdUtil::requestConfiguration();
    EXPECT_FALSE(AdUtil::policy().has_value());
}

} // namespace
