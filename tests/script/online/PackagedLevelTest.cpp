/*
 * Installs a zip holding one level through AssetManager and the local server, then plays that
 * level in the level scene. SetUp points the host lookup at the server and lets LevelViewer read
 * its files through the search paths, which is how a mounted package can supply the level.
 */
#include "tests/script/level/LevelSceneFixture.h"

#include "engine/HostSettings.h"
#include "platform/services/Crypto.h"
#include "platform/services/FileUtils.h"
#include "platform/services/HttpClient.h"
#include "script/online/AssetManager.h"
#include "script/online/ServerUrl.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"
#include "tests/platform/services/ZipBuilder.h"
#include "tools/testserver/TestServer.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// A level that only a downloaded package holds is played through the real level scene.
class PackagedLevel : public LevelSceneTest {
protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        savedHost = HostSettings::instance();
        HostSettings::instance().networkConnected = true;
        ServerUrl::setHostLookup([this](const std::string&) { return std::optional<std::string>(server.host()); });
        UserReport::reset();
        AssetManager::reset();
        // Level files come from the search paths, as in the game.
        LevelViewer::setLevelReader(
            [](const std::string& name) { return platform::FileUtils::instance().getDataFromFile(name); });
    }
    void TearDown() override {
        // The lookup captures this fixture, so it is removed before the fixture and its server are
        // destroyed.
        ServerUrl::setHostLookup({});
        HostSettings::instance() = savedHost;
        LevelSceneTest::TearDown();
    }

    // Offers the zip and pumps HTTP until the completion notice reaches the server. It reports no
    // failure itself: a package that is refused sends no notice, the wait ends after 10 seconds,
    // and the caller has to check that a search path was stored.
    void installPackage(const std::string& zip) {
        const std::string bytes = [&] {
            std::ifstream in(zip, std::ios::binary);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }();
        server.answer("/packages/levels.zip", testserver::Reply::text(bytes));
        const nlohmann::json offer = {{"IsAvailable", true},
                                      {"Md5", platform::Crypto::md5Hex(bytes)},
                                      {"Url", server.url("/packages/levels.zip")},
                                      {"Compressed", true},
                                      {"Stracy", 1}};
        server.answer(testserver::TestServer::PACKAGE_OFFER, testserver::Reply::text(offer.dump()));
        AssetManager::GetLevelFromServer();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server.requestsTo(testserver::TestServer::PACKAGE_COMPLETE).size() &&
               std::chrono::steady_clock::now() < end) {
            platform::HttpClient::instance().pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    testserver::TestServer server;
    HostSettings savedHost;
};

TEST_F(PackagedLevel, ALevelFromAPackagePlays) {
    LevelText level = plainLevel();
    // An unusual count of moves that identifies the package's level once the scene is open.
    level.moves = 7;
    const std::string zip = context->writablePath() + "built.zip";
    {
        // The builder lives in its own block so that it is destroyed before installPackage() reads
        // the file.
        ZipBuilder builder(zip);
        builder.file("leveldata/" + LevelFile::fileName(1), levelJson(level));
        // The level's target is a separate file and has to be in the package too.
        builder.file("leveldata/" + LevelTarget::fileName(1), level.target);
    }
    installPackage(zip);
    ASSERT_TRUE(DataHelper::getSearchPath());

    LevelViewer& scene = enterLevel(1);
    EXPECT_EQ(scene.session.moveTimes, 7) << "the package's level, not a packaged one";
    drag(12, 21);
    ASSERT_TRUE(runUntilPlayable(10));
    // The drag costs one move, from 7 to 6, so the level is played and not merely loaded.
    EXPECT_EQ(scene.session.moveTimes, 6);
    EXPECT_GT(scene.features.hud.scoreBar().getScore(), 0);
}

}  // namespace
