/*
 * Runs the package offer through AssetManager against a local test server and checks what remains
 * on disk, in the search paths, in the stored search path and in the server's list of requests. A
 * test builds a zip, sets an offer for it, and askForPackage() moves the fixture's clock forward
 * and pumps HTTP, so that the checks after it see the state once the exchanges have ended.
 * Refusals are compared with the search paths recorded in SetUp, and log lines tell which check
 * stopped an offer. Limits are static members of PackageInstaller, so a test that changes one sets
 * it again for later tests.
 */
#include "PackageFixture.h"

#include "script/shell/Helper.h"

namespace {

using testserver::Reply;
using testserver::TestServer;

class Packages : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        usePackagedData();
        // Recorded after usePackagedData(), so the baseline is the four packaged folders and not
        // whatever paths the context had before.
        packagedPaths = platform::FileUtils::instance().getSearchPaths();
    }

    // The game as it was before the offer: nothing stored, mounted or unpacked, nothing reported.
    void expectUnchanged(const std::string& bytes, const std::string& why) {
        EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt) << why;
        EXPECT_EQ(platform::FileUtils::instance().getSearchPaths(), packagedPaths) << why;
        // The folder name comes from the digest of the bytes served, not from the digest the offer
        // claimed, so a case with a wrong Md5 still looks for the folder that these bytes would
        // have used.
        EXPECT_FALSE(std::filesystem::exists(packageFolder(bytes))) << why;
        EXPECT_TRUE(server.requestsTo(TestServer::PACKAGE_COMPLETE).empty()) << why;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            EXPECT_NE(entry.path().filename(), "evil.json") << why;
        }
    }

    // Holds level 1 but not level 2, so one lookup shows the package winning and another shows the
    // fall back to the packaged data. picture.png exists only here, which tells whether this
    // package is still mounted.
    const Entries levels = {{"leveldata/leveldata_001.json", "from the package"},
                            {"hd/picture.png", "png"},
                            {"particles/spark.plist", "<plist/>"}};
    std::vector<std::string> packagedPaths;
};

TEST_F(Packages, AnOfferedPackageIsDownloadedCheckedUnpackedAndMountedFirst) {
    // Gives the store a record for level 3; the request is expected to report it as maxlevel 3.
    DataHelper::setLevelStar(3, 0);
    const std::string bytes = zipOf(levels);
    const auto offered = offer(bytes);
    askForPackage();

    const auto asks = server.requestsTo(TestServer::PACKAGE_OFFER);
    // Stops the test here when the count is wrong, since the next line indexes the list.
    ASSERT_EQ(asks.size(), 1u);
    const auto ask = formRequest(asks[0]);
    EXPECT_EQ(ask["uuid"], UserReport::uuid());
    EXPECT_EQ(ask["deviceid"].get<std::string>().size(), 32u);
    EXPECT_EQ(ask["appid"], "vemko");
    EXPECT_EQ(ask["version"], 0);
    EXPECT_EQ(ask["maxlevel"], 3);

    const std::string folder = packageFolder(bytes);
    EXPECT_EQ(DataHelper::getSearchPath(), folder);
    EXPECT_EQ(foundIn("leveldata_001.json"), folder + "leveldata/");
    EXPECT_EQ(platform::FileUtils::instance().getDataFromFile("leveldata_001.json"), "from the package");
    EXPECT_EQ(foundIn("leveldata_002.json"), (dir / "packaged" / "leveldata").string() + "/")
        << "what the package lacks comes from the packaged data";
    // The package's folders come before the packaged ones, with particles at index 0 and hd at
    // index 3. The size check keeps both indexes in range.
    const auto& paths = platform::FileUtils::instance().getSearchPaths();
    ASSERT_GE(paths.size(), 4u);
    EXPECT_EQ(paths[0], folder + "particles/");
    EXPECT_EQ(paths[3], folder + "hd/");

    const auto notices = server.requestsTo(TestServer::PACKAGE_COMPLETE);
    ASSERT_EQ(notices.size(), 1u);
    const auto notice = formRequest(notices[0]);
    // The notice must return the offer's Stracy value unchanged, here the object {"plan": 17}, so
    // the comparison is on JSON and not on text.
    EXPECT_EQ(notice["stracy"], offered["Stracy"]);
    EXPECT_EQ(notice["uuid"], UserReport::uuid());
    EXPECT_EQ(notice["appid"], "vemko");
    EXPECT_TRUE(notice.contains("deviceid"));
    EXPECT_TRUE(logged("package mounted"));

    // The downloaded file has a name the game made, in the downloads folder.
    EXPECT_TRUE(std::filesystem::exists(dir / "downloads" / (platform::Crypto::md5Hex(bytes) + ".zip")));
    // levels.zip is the last part of the offered URL; it must not become a file name on disk.
    EXPECT_FALSE(std::filesystem::exists(dir / "levels.zip"));
}

TEST_F(Packages, EveryHostileOrFailedOfferLeavesTheGameAsItWas) {
    // Lowered to 65,536 bytes so that the oversized case needs just 102,400 bytes. The 4,000 bytes
    // that are not a zip stay below it and get as far as unpacking.
    PackageInstaller::MAX_PACKAGE_BYTES = 64 * 1024;
    const std::string good = zipOf(levels);
    // An empty edit and an empty reply mean a well-formed offer whose bytes are served with a
    // normal answer. offerFor() takes the digest from those same bytes, so the bad archives pass
    // the digest check and are refused for their content.
    struct Case {
        std::string name;
        std::string bytes;                          // what the package path serves
        std::function<void(nlohmann::json&)> edit;  // changes to the offer
        std::optional<Reply> reply;                 // instead of the bytes
        std::string logLine;
    };
    // The tuning file case also carries a valid level file: one forbidden entry must refuse the
    // whole package, not just be skipped. The last case serves the right bytes under status 203,
    // so matching content does not make up for a status other than 200.
    const std::vector<Case> cases = {
        {"digest of other bytes", good, [](auto& o) { o["Md5"] = platform::Crypto::md5Hex("other"); }, {},
         "does not match"},
        {"digest too short", good, [](auto& o) { o["Md5"] = "abc123"; }, {}, "32 hexadecimal"},
        {"no digest", good, [](auto& o) { o.erase("Md5"); }, {}, "32 hexadecimal"},
        {"no URL", good, [](auto& o) { o.erase("Url"); }, {}, "without a URL"},
        {"other scheme", good, [](auto& o) { o["Url"] = "file:///etc/passwd"; }, {}, "not on http or https"},
        {"traversal", zipOf({{"leveldata/../../evil.json", "x"}}), {}, {}, "package refused"},
        {"absolute path", zipOf({{"/tmp/evil.json", "x"}}), {}, {}, "package refused"},
        {"link", zipOf({{"leveldata/a.json", "x"}}, {{"leveldata/evil.json", "/etc/passwd"}}), {}, {},
         "package refused"},
        {"tuning file", zipOf({{"hd/gameconfig.json", "{}"}, {"leveldata/leveldata_001.json", "x"}}), {}, {},
         "gameconfig.json"},
        {"social test answers", zipOf({{"socialtest.json", "{}"}}), {}, {}, "socialtest.json"},
        {"not a zip", std::string(4000, 'z'), {}, {}, "cannot unpack"},
        {"oversized", std::string(100 * 1024, 'z'), {}, {}, "larger than the limit"},
        {"missing", good, {}, Reply::text("no such package", 404), "status 404"},
        {"redirect to a file", good, {}, Reply::redirect("file:///etc/passwd"), "download failed"},
        {"dropped", good, {}, Reply::drop(), "download failed"},
        {"cut short", good, {}, [&] {
             Reply cut = Reply::text(good);
             cut.ending = Reply::Ending::Cut;
             return cut;
         }(), "download failed"},
        {"not 200", good, {}, Reply::text(good, 203), "status 203"},
    };
    for (const auto& c : cases) {
        // Log lines and requests are cleared for each case; otherwise a message from an earlier
        // case could satisfy logged(), and the check for completion notices would not speak for
        // this case alone.
        logLines.clear();
        server.clearRequests();
        const std::string path = "/packages/case.zip";
        nlohmann::json answer = offerFor(c.bytes, server.url(path));
        // Calling an empty std::function throws, so cases without an edit skip the call.
        if (c.edit) c.edit(answer);
        server.answer(path, c.reply.value_or(Reply::text(c.bytes)));
        server.answer(TestServer::PACKAGE_OFFER, Reply::text(answer.dump()));
        // Moves the clock by the minimum gap before asking, so the limit on offer requests does
        // not swallow the later cases.
        askForPackage();
        expectUnchanged(c.bytes, c.name);
        EXPECT_TRUE(logged(c.logLine)) << c.name << ": " << (logLines.empty() ? "" : logLines.back());
        // A refusal must also end the installation, not just leave files and paths alone.
        EXPECT_FALSE(PackageInstaller::isUnderWay()) << c.name;
    }
    // The limit is static and outlives this test, so it is set to 67,108,864 bytes for the tests
    // that run after it in the same process.
    PackageInstaller::MAX_PACKAGE_BYTES = 64ull * 1024 * 1024;
}

TEST_F(Packages, ADownloadThatNeverEndsIsGivenUp) {
    const double savedTimeout = PackageInstaller::TOTAL_TIMEOUT_SECONDS;
    // Far below the 10 seconds that settle() waits, so the download is given up while
    // askForPackage() is still pumping.
    PackageInstaller::TOTAL_TIMEOUT_SECONDS = 0.3;
    const std::string bytes = zipOf(levels);
    offer(bytes);
    server.answer("/packages/levels.zip", Reply::hang());
    askForPackage();
    // Set back as soon as the exchange is over, before the checks.
    PackageInstaller::TOTAL_TIMEOUT_SECONDS = savedTimeout;
    expectUnchanged(bytes, "hanging");
    EXPECT_TRUE(logged("download failed"));
}

// Only an answer that says a package is available is downloaded.
TEST_F(Packages, NothingIsDownloadedUnlessAvailable) {
    const std::string bytes = zipOf(levels);
    // The values are a plain false, a string that merely reads like a yes, and null, which stands
    // for leaving the key out. Just the JSON value true counts as available.
    for (const auto& available : {nlohmann::json(false), nlohmann::json("yes"), nlohmann::json()}) {
        nlohmann::json answer = offerFor(bytes, server.url("/packages/levels.zip"));
        // The withdrawal test pairs IsAvailable false with an Md5. Without the digest these
        // answers do not have that shape.
        answer.erase("Md5");
        if (available.is_null()) {
            answer.erase("IsAvailable");
        } else {
            answer["IsAvailable"] = available;
        }
        server.answer(TestServer::PACKAGE_OFFER, Reply::text(answer.dump()));
        askForPackage();
    }
    // Text that is no JSON, valid JSON that is not an object, and an empty body.
    for (const char* body : {"not json", "[]", ""}) {
        server.answer(TestServer::PACKAGE_OFFER, Reply::text(body));
        askForPackage();
    }
    // A complete, valid offer under status 500: the body must not count when the status is an
    // error.
    server.answer(TestServer::PACKAGE_OFFER, Reply::text(offerFor(bytes, server.url("/packages/levels.zip")).dump(), 500));
    askForPackage();
    // The request list is not cleared in between, so this one check covers all seven asks: three
    // values, three bodies and the error status.
    EXPECT_TRUE(server.requestsTo("/packages/levels.zip").empty());
    expectUnchanged(bytes, "not available");
}

TEST_F(Packages, AWithdrawalUnmountsAndForgetsThePackage) {
    const std::string bytes = zipOf(levels);
    offer(bytes);
    askForPackage();
    // Without an installed package the checks below would pass without testing a withdrawal.
    ASSERT_TRUE(DataHelper::getSearchPath());

    server.answer(TestServer::PACKAGE_OFFER, Reply::text(R"({"IsAvailable": false, "Md5": "anything"})"));
    askForPackage();
    EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
    EXPECT_EQ(platform::FileUtils::instance().getSearchPaths(), packagedPaths);
    EXPECT_EQ(platform::FileUtils::instance().getDataFromFile("leveldata_001.json"), "packaged");
    // Reopens the store over the same folder, which shows that the path was forgotten on disk and
    // not just in memory.
    restart();
    EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt) << "nothing to mount at the next start";

    // A withdrawal with nothing installed changes nothing.
    askForPackage();
    EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
    EXPECT_EQ(platform::FileUtils::instance().getSearchPaths(), packagedPaths);
}

TEST_F(Packages, ANewerPackageGoesInFrontAndTheSameOneIsReused) {
    const std::string first = zipOf(levels);
    offer(first);
    askForPackage();
    const std::string second = zipOf({{"leveldata/leveldata_001.json", "newer"}});
    offer(second, "/packages/newer.zip");
    askForPackage();
    // The store names just the newest package, although the folders of both stay in the search
    // paths.
    EXPECT_EQ(DataHelper::getSearchPath(), packageFolder(second));
    EXPECT_EQ(platform::FileUtils::instance().getDataFromFile("leveldata_001.json"), "newer");
    EXPECT_EQ(platform::FileUtils::instance().getDataFromFile("picture.png"), "png") << "the older one stays mounted";

    // Offered again, the package is downloaded again and its folder is kept as it is.
    offer(second, "/packages/newer.zip");
    askForPackage();
    EXPECT_EQ(server.requestsTo("/packages/newer.zip").size(), 2u);
    // One notice for the first package and one for each of the two installs of the second: a
    // reused folder is still reported as complete.
    EXPECT_EQ(server.requestsTo(TestServer::PACKAGE_COMPLETE).size(), 3u);
    EXPECT_EQ(platform::FileUtils::instance().getDataFromFile("leveldata_001.json"), "newer");
}

TEST_F(Packages, AtMostOneOfferRequestAMinuteAndNoneOffline) {
    AssetManager::GetLevelFromServer();
    // The limit is a full 60 seconds: the ask at 59 is dropped, the one at 60 goes out. The
    // dropped ask must not restart the minute, or the third call would come just 1 second after
    // it.
    now += 59;
    AssetManager::GetLevelFromServer();
    settle();
    EXPECT_EQ(server.requestsTo(TestServer::PACKAGE_OFFER).size(), 1u);
    now += 1;
    AssetManager::GetLevelFromServer();
    settle();
    EXPECT_EQ(server.requestsTo(TestServer::PACKAGE_OFFER).size(), 2u);
    // askForPackage() moves the clock by the whole gap, so the missing network is what stops this
    // request, not the minute limit.
    HostSettings::instance().networkConnected = false;
    askForPackage();
    EXPECT_EQ(server.requestsTo(TestServer::PACKAGE_OFFER).size(), 2u);
}

// Left open by the offer's format: an uncompressed package keeps its file and stands for an empty
// folder in front of the packaged data.
TEST_F(Packages, AnUncompressedPackageMountsAnEmptyFolder) {
    const std::string bytes = "plain bytes";
    nlohmann::json answer = offerFor(bytes, server.url("/packages/plain.bin"), false);
    server.answer("/packages/plain.bin", Reply::text(bytes));
    server.answer(TestServer::PACKAGE_OFFER, Reply::text(answer.dump()));
    askForPackage();
    EXPECT_EQ(DataHelper::getSearchPath(), packageFolder(bytes));
    EXPECT_TRUE(std::filesystem::is_empty(packageFolder(bytes)));
    // The mounted folder is in front but holds nothing, so the lookup goes on to the packaged
    // level file.
    EXPECT_EQ(platform::FileUtils::instance().getDataFromFile("leveldata_001.json"), "packaged");
}

}  // namespace
