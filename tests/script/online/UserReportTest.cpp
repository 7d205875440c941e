/*
 * Drives UserReport against the local server and checks both ends of a report's way: the JSON that
 * reaches the report path and the reports that DataHelper keeps in its cached log. A report is
 * first sent alone; if that fails or the network is off, it goes into the cache, and postCache()
 * sends the cache as one batch that leaves it on success. Sending is asynchronous, so the tests
 * pump until requests have arrived or settled before they read either end. Many tests switch the
 * network off in HostSettings to fill the cache without reaching the server.
 */
#include "OnlineFixture.h"

#include "engine/CommonTime.h"
#include "engine/ErrorTrap.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/services/Crypto.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"

#include <map>

namespace {

using testserver::Reply;

// Accepts exactly 32 lowercase hexadecimal digits; 31 digits or an uppercase letter fail. The type
// is checked first because get_ref throws when the value is not a string.
bool isHexDigest(const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// Gives the reports known values to carry: 250 coins, 4 lives and fixed answers from the three
// sources.
class Reports : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // changeCoin() takes a difference, not a total: a store with 100 coins gets 150 more and
        // ends at 250.
        DataHelper::changeCoin(250 - DataHelper::getCoin());
        DataHelper::setLifeCount(4);
        // The 12 from the second source appears as the level of error reports, and the pairs
        // become fields such as item_1003_remain with value 5. The 7 is for a running map scene;
        // the tests that run no scene expect level -1 instead.
        UserReport::setSources({[] { return std::optional<int>(7); }, [] { return std::optional<int>(12); },
                                [] { return std::vector<std::pair<int, int>>{{1003, 5}, {6104, 0}}; }});
    }

    // One element per request, so a batch counts once here however many reports it holds.
    std::vector<nlohmann::json> delivered() {
        std::vector<nlohmann::json> reports;
        for (const auto& request : server.requestsTo(testserver::TestServer::REPORT)) {
            reports.push_back(reportBody(request));
        }
        return reports;
    }

    // The single reports that reached the server, and those inside batches, in arrival order.
    std::vector<std::string> deliveredEvents() {
        std::vector<std::string> events;
        for (const auto& report : delivered()) {
            // A single report has no type field, hence the lookup with a default instead of an
            // index.
            if (report.value("type", "") == "batch") {
                for (const auto& one : report["content"]) events.push_back(one["event"]);
            } else {
                events.push_back(report["event"]);
            }
        }
        return events;
    }

    // A full cache of reports named e0, e1, ... in one write.
    void fillCache() {
        nlohmann::json cached = nlohmann::json::array();
        // The bound is the cap itself, so the cache is exactly full and the next cached report
        // pushes e0 out.
        for (std::size_t i = 0; i < UserReport::MAX_CACHED_REPORTS; ++i) {
            cached.push_back(UserReport::addEventBaseInfo("e" + std::to_string(i)));
        }
        DataHelper::setCachedLog(cached);
    }

    // Names in cache order, with the oldest report first.
    std::vector<std::string> cachedEvents() {
        std::vector<std::string> events;
        for (const auto& report : DataHelper::getCachedLog()) events.push_back(report["event"]);
        return events;
    }
};

TEST_F(Reports, EveryEventArrivesWithTheBaseFieldsAndItsOwn) {
    // own lists the fields that the event adds to the base fields, with the exact values expected.
    struct Case {
        std::function<void()> send;
        std::string event;
        nlohmann::json own;
    };
    // No scene is recorded as running: "unknown", and level -1 where the scene decides it.
    const std::vector<Case> cases = {
        {[] { UserReport::enterLevel(3); }, "enterlevel", {{"level", 3}, {"coin", 250}, {"life", 4}}},
        {[] { UserReport::levelComplete(3, 5400, 2, 6, 1); }, "levelcomplete",
         {{"level", 3}, {"score", 5400}, {"star", 2}, {"remainshoot", 6}, {"diamond", 1}}},
        {[] { UserReport::levelFailed(3, "Boom"); }, "gameover",
         {{"level", 3}, {"reason", "Boom"}, {"item_1003_remain", 5}, {"item_6104_remain", 0}}},
        {[] { UserReport::useBooster("hammer", 9); }, "usebooster",
         {{"level", -1}, {"boostername", "hammer"}, {"remainshoot", 9}, {"scenename", "unknown"}}},
        {[] { UserReport::useBooster("bomb"); }, "usebooster",
         {{"level", -1}, {"boostername", "bomb"}, {"remainshoot", -1}, {"scenename", "unknown"}}},
        {[] { UserReport::buyBooster("steps", false); }, "buybooster",
         {{"level", -1}, {"boostername", "steps"}, {"success", false}, {"scenename", "unknown"}, {"coin", 250},
          {"life", 4}}},
        {[] { UserReport::iapStart("vemko.coins.small"); }, "iapstart",
         {{"level", -1}, {"sku", "vemko.coins.small"}, {"remainshoot", -1}, {"scenename", "unknown"}, {"coin", 250},
          {"life", 4}}},
        {[] { UserReport::iapComplete("vemko.coins.small", false, "BillingNotSupport"); }, "iapcomplete",
         {{"level", -1}, {"sku", "vemko.coins.small"}, {"success", false}, {"reason", "BillingNotSupport"},
          {"scenename", "unknown"}}},
        {[] { UserReport::reportError("bad 100% {}", "stack traceback:\n\tf"); }, "error",
         {{"info", platform::Crypto::base64Encode("bad 100% {}")},
          {"stack", platform::Crypto::base64Encode("stack traceback:\n\tf")}, {"scene", "unknown"}, {"level", 12}}},
        {[] { UserReport::postEvent("BuyLifeDialogShow"); }, "BuyLifeDialogShow", nlohmann::json::object()},
        {[] { UserReport::postOneTimeEvent("EnterMapScene"); }, "EnterMapScene", nlohmann::json::object()},
    };
    for (const auto& c : cases) c.send();
    // The reports are sent without waiting for one another, so this waits for all 11 to arrive
    // before any is examined.
    ASSERT_TRUE(pumpUntil([&] { return server.requestsTo(testserver::TestServer::REPORT).size() >= cases.size(); }));
    settle();

    // Grouped by event because the arrival order of different events is not assumed. The two
    // usebooster reports share a list and are matched in turn: hammer takes the first, bomb the
    // second.
    std::map<std::string, std::vector<nlohmann::json>> byEvent;
    for (const auto& report : delivered()) byEvent[report["event"]].push_back(report);
    // Read straight from the store, which shows that reports carry the id that was saved.
    const std::string uuid = UserDefault::getKeyValue("userreportuuid");
    for (const auto& c : cases) {
        auto& reports = byEvent[c.event];
        ASSERT_FALSE(reports.empty()) << c.event;
        // A copy, because the element is erased on the next line.
        const nlohmann::json report = reports.front();
        reports.erase(reports.begin());
        EXPECT_EQ(report["appid"], "vemko") << c.event;
        EXPECT_EQ(report["version"], 0) << c.event;
        EXPECT_EQ(report["uuid"], uuid) << c.event;
        EXPECT_TRUE(isHexDigest(report["deviceid"])) << c.event;
        EXPECT_TRUE(report["eventtime"].is_number()) << c.event;
        EXPECT_NEAR(report["eventtime"].get<double>(), Common::getCurrentTimeSecond(), 60) << c.event;
        // The six base fields are event, appid, version, uuid, deviceid and eventtime. With its
        // three own fields enterlevel must have exactly 9, so a field that is added by mistake
        // fails here too.
        EXPECT_EQ(report.size(), 6 + c.own.size()) << report.dump();
        for (const auto& [field, value] : c.own.items()) EXPECT_EQ(report[field], value) << c.event << " " << field;
    }
    EXPECT_TRUE(isHexDigest(uuid));
    // No sending failed, so nothing may have been cached along the way.
    EXPECT_TRUE(DataHelper::getCachedLog().empty());
}

// The scene that is recorded as running names the scene and picks the level of booster and
// purchase reports.
TEST_F(Reports, SceneAndLevelComeFromTheRunningScene) {
    std::map<Helper::SceneKind, platform::ScenePtr> scenes;
    std::map<Helper::SceneKind, platform::NodePtr> layers;
    for (auto kind : {Helper::SceneKind::Start, Helper::SceneKind::Map}) {
        scenes[kind] = platform::Scene::create();
        layers[kind] = platform::Layer::create();
        // The getters hold references to the local maps but copy kind, since the loop variable is
        // gone by the time a scene is entered.
        Helper::setSceneModule(kind, {[&, kind] { return scenes[kind]; }, [&, kind] { return layers[kind]; }, {}, {}});
    }
    std::optional<int> mapLevel;
    // Replaces the sources from SetUp. The first reads mapLevel by reference, so assigning to it
    // between two reports changes the level of the later one.
    UserReport::setSources({[&] { return mapLevel; }, {}, {}});

    Helper::enterStartScene();
    UserReport::buyBooster("life", true);
    Helper::enterMapScene();
    // The source has no value at this point, so the level is -1 even though the map scene is
    // running. After the assignment below, the next report carries 9.
    UserReport::iapStart("vemko.coins.small", 3);
    mapLevel = 9;
    UserReport::useBooster("hammer");
    ASSERT_TRUE(pumpUntil([&] { return server.requestsTo(testserver::TestServer::REPORT).size() >= 3; }));
    settle();
    // Drops the scene getters while the local maps they refer to still exist.
    Helper::reset();

    std::map<std::string, nlohmann::json> byEvent;
    for (const auto& report : delivered()) byEvent[report["event"]] = report;
    EXPECT_EQ(byEvent["buybooster"]["scenename"], "StartScene");
    EXPECT_EQ(byEvent["buybooster"]["level"], -1);
    EXPECT_EQ(byEvent["iapstart"]["scenename"], "MapScene");
    EXPECT_EQ(byEvent["iapstart"]["level"], -1) << "no start dialog opened yet";
    EXPECT_EQ(byEvent["usebooster"]["level"], 9);
}

// Whatever way the sending fails, the report waits in the cache and goes with the next batch.
TEST_F(Reports, AFailedSendingIsCachedAndGoesWithTheNextBatch) {
    // Shortened so that the answer delayed by 2 seconds counts as a failure. TearDown sets 5 and
    // 10 again.
    Common::setNetworkTimeout(2, 0.3);
    // Each name is used as the event name too, so the cache shows directly which failures were
    // kept and in what order.
    const std::vector<std::pair<std::string, Reply>> failures = {
        {"status 500", Reply::text("broken", 500)},
        {"status 404", Reply::text("", 404)},
        {"dropped", Reply::drop()},
        {"cut short", [] {
             Reply cut = Reply::text("a longer answer body");
             cut.ending = Reply::Ending::Cut;
             return cut;
         }()},
        {"too slow", [] {
             Reply slow = Reply::text("ok");
             slow.delaySeconds = 2;
             return slow;
         }()},
    };
    for (const auto& [name, reply] : failures) {
        // A queued reply serves one request, so the batch at the end gets the server's normal
        // answer.
        server.queue(testserver::TestServer::REPORT, {reply});
        UserReport::postEvent(name);
        // Settling after each report ties the queued reply to its own request and makes the cache
        // follow the order of the table.
        settle();
    }
    std::vector<std::string> names;
    for (const auto& failure : failures) names.push_back(failure.first);
    EXPECT_EQ(cachedEvents(), names);

    // The failed single sendings were recorded by the server as well; without clearing them, their
    // names would be counted next to those in the batch.
    server.clearRequests();
    UserReport::postCache();
    ASSERT_TRUE(settle());
    EXPECT_EQ(deliveredEvents(), names) << "one batch, oldest first";
    EXPECT_EQ(server.requestsTo(testserver::TestServer::REPORT).size(), 1u);
    EXPECT_TRUE(DataHelper::getCachedLog().empty());
}

TEST_F(Reports, OfflineEverythingWaitsAndArrivesInOrderOnceOnline) {
    HostSettings::instance().networkConnected = false;
    UserReport::enterLevel(1);
    UserReport::levelFailed(1, "NoMoves");
    // With no network this must neither send the two cached reports nor drop them.
    UserReport::postCache();
    settle();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(cachedEvents(), (std::vector<std::string>{"enterlevel", "gameover"}));

    // Opens a new store over the same folder, so the reports must have been saved and not just
    // held in memory.
    restart();
    EXPECT_EQ(cachedEvents(), (std::vector<std::string>{"enterlevel", "gameover"})) << "kept across a restart";
    HostSettings::instance().networkConnected = true;
    UserReport::postCache();
    settle();
    const auto batches = delivered();
    // Both reports travel in one request; the check also protects the index below.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0]["type"], "batch");
    EXPECT_EQ(deliveredEvents(), (std::vector<std::string>{"enterlevel", "gameover"}));
    EXPECT_TRUE(DataHelper::getCachedLog().empty());
}

TEST_F(Reports, AFailedBatchKeepsTheCache) {
    HostSettings::instance().networkConnected = false;
    // Two reports cached offline, so that the order and the number left after a failed batch can
    // be checked.
    UserReport::postEvent("a");
    UserReport::postEvent("b");
    HostSettings::instance().networkConnected = true;
    // An error status and a lost connection must both leave the cache as it was, with nothing
    // removed, repeated or reordered.
    for (const auto& reply : {Reply::text("", 503), Reply::drop()}) {
        server.queue(testserver::TestServer::REPORT, {reply});
        UserReport::postCache();
        settle();
        EXPECT_EQ(cachedEvents(), (std::vector<std::string>{"a", "b"}));
    }
}

// Only one batch is under way at a time; a report cached while it is under way stays for the next.
TEST_F(Reports, OneBatchAtATimeAndLaterReportsStay) {
    HostSettings::instance().networkConnected = false;
    UserReport::postEvent("old");
    HostSettings::instance().networkConnected = true;
    Reply slow = Reply::text("ok");
    slow.delaySeconds = 0.3;
    // Replies are handed out in request order: the batch gets the slow success and the single
    // report sent after it gets the 500.
    server.queue(testserver::TestServer::REPORT, {slow, Reply::text("", 500)});
    UserReport::postCache();
    // Waits until the batch has reached the server, so it has taken the slow reply before anything
    // else is sent.
    ASSERT_TRUE(pumpUntil([&] { return server.requestsTo(testserver::TestServer::REPORT).size() >= 1; }));
    // Comes while the first batch still waits for its answer, so it must send nothing.
    UserReport::postCache();
    UserReport::postEvent("during");  // its own sending fails
    settle();

    EXPECT_EQ(server.requestsTo(testserver::TestServer::REPORT).size(), 2u) << "one batch and the single report";
    // The batch carried just the old report, so its success removes that one and leaves the report
    // cached in the meantime.
    EXPECT_EQ(cachedEvents(), (std::vector<std::string>{"during"}));
    UserReport::postCache();
    settle();
    EXPECT_TRUE(DataHelper::getCachedLog().empty());
}

TEST_F(Reports, TheCacheKeepsTheNewestWhenFull) {
    HostSettings::instance().networkConnected = false;
    fillCache();
    UserReport::postEvent("new1");
    UserReport::postEvent("new2");
    const auto cached = cachedEvents();
    ASSERT_EQ(cached.size(), UserReport::MAX_CACHED_REPORTS);
    // Two reports too many push out e0 and e1, so e2 is now the oldest and the size stays at the
    // cap.
    EXPECT_EQ(cached.front(), "e2");
    EXPECT_EQ(cached.back(), "new2");
}

// Reports that give way to the cap while a batch is under way are the batch's own: its success then
// removes only what is left of it.
TEST_F(Reports, ReportsDroppedDuringABatchAreNotRemovedTwice) {
    // With a cap of N the batch carries e0 to the last of N reports. Two new ones then push out e0
    // and e1, leaving N - 2 of the batch in the cache. Removing N on success would take new1 and
    // new2 as well; just the N - 2 may go.
    fillCache();
    Reply slow = Reply::text("ok");
    slow.delaySeconds = 0.3;
    server.queue(testserver::TestServer::REPORT, {slow});
    UserReport::postCache();
    ASSERT_TRUE(pumpUntil([&] { return server.requestsTo(testserver::TestServer::REPORT).size() >= 1; }));
    // Offline, the new reports go straight to the cache while the batch already on its way still
    // gets its answer.
    HostSettings::instance().networkConnected = false;
    UserReport::postEvent("new1");
    UserReport::postEvent("new2");
    HostSettings::instance().networkConnected = true;
    settle();
    EXPECT_EQ(cachedEvents(), (std::vector<std::string>{"new1", "new2"}));
}

TEST_F(Reports, AOneTimeEventIsBuiltOncePerInstallEvenWhenItsSendingFails) {
    // The first sending fails on purpose: the event must count as used up from the moment it is
    // built, not from its delivery.
    server.queue(testserver::TestServer::REPORT, {Reply::text("", 500)});
    UserReport::postOneTimeEvent("EnterMapScene");
    settle();
    UserReport::postOneTimeEvent("EnterMapScene");
    // The mark has to be in the store, since the restart resets what UserReport holds in memory.
    restart();
    UserReport::postOneTimeEvent("EnterMapScene");
    settle();
    // Three calls, one request: the second call and the one after the restart build nothing.
    EXPECT_EQ(server.requestsTo(testserver::TestServer::REPORT).size(), 1u);
    EXPECT_EQ(cachedEvents(), (std::vector<std::string>{"EnterMapScene"}));
    UserReport::postCache();
    settle();
    EXPECT_EQ(deliveredEvents(), (std::vector<std::string>{"EnterMapScene", "EnterMapScene"}))
        << "the failed single sending, then the batch that carried it";
    EXPECT_TRUE(DataHelper::getCachedLog().empty());
}

// Works offline so that the trapped errors can be counted in the cache.
TEST_F(Reports, TheTrapReportsEachMessageOncePerRun) {
    HostSettings::instance().networkConnected = false;
    // Forgets messages trapped earlier in the process, which would otherwise be taken as already
    // reported.
    ErrorTrap::clear();
    ErrorTrap::setReporter(&UserReport::reportError);
    ErrorTrap::trap("same", "s");
    ErrorTrap::trap("same", "s");
    ErrorTrap::trap("other", "s");
    ErrorTrap::clear();  // a new run
    ErrorTrap::trap("same", "s");
    // The reporter belongs to the process and not to the fixture, so it is removed before the next
    // test.
    ErrorTrap::setReporter({});
    // Of the four traps the second is a repeat and is dropped; the other three are reported, with
    // "same" counted again after the clear.
    EXPECT_EQ(cachedEvents(), (std::vector<std::string>{"error", "error", "error"}));
}

TEST_F(Reports, TheInstallIdIsMadeOnceFromTheSecureSourceAndKept) {
    HostSettings::instance().networkConnected = false;
    const std::string first = UserReport::uuid();
    EXPECT_TRUE(isHexDigest(first));
    // Makes UserReport read the id from the store again instead of from memory.
    restart();
    EXPECT_EQ(UserReport::uuid(), first);

    // Another install, with the same game random seed, gets another id.
    std::filesystem::remove(dir / UserDefault::FILE_NAME);
    restart();
    EXPECT_NE(UserReport::uuid(), first);

    // A stored id that is not 32 hexadecimal digits is replaced.
    UserDefault::setKeyValue("userreportuuid", "../../etc");
    // Writes the planted value to disk so that the restarted store reads it.
    UserDefault::flush();
    restart();
    EXPECT_TRUE(isHexDigest(UserReport::uuid()));
}

TEST_F(Reports, WithoutALogServerReportsWaitInTheCache) {
    // The network stays on and just the host is unknown, which is a different way to fail from
    // being offline.
    ServerUrl::setHostLookup([](const std::string&) { return std::optional<std::string>(); });
    UserReport::postEvent("nowhere");
    UserReport::postCache();
    // Nothing is pumped before this check, so the report has to be in the cache as soon as the
    // calls return, and postCache() must not have dropped it.
    EXPECT_EQ(cachedEvents(), (std::vector<std::string>{"nowhere"}));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
