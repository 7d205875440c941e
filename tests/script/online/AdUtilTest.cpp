/*
 * Checks where the advert settings come from and what they allow. An answer from the server is
 * laid over the current settings by applyAnswer, and showFullScreenAD and showExitAd then decide
 * by them, the full-screen one also by level progress and the time since its last show. The tests
 * move the clock by hand through now, and fetch waits for each exchange to end, so no result
 * depends on real time passing.
 */
#include "OnlineFixture.h"

#include "script/shell/DataHelper.h"

namespace {

using testserver::Reply;
using testserver::TestServer;

class Adverts : public OnlineTest {
protected:
    // Asks for the settings and waits for the exchange to end.
    void fetch() {
        AdUtil::requestConfiguration();
        settle();
    }
};

TEST_F(Adverts, AnAnswerOverridesOnlyTheSettingsItNames) {
    struct Case {
        const char* body;
        // Each expectation is an edit of the defaults, so a case names only what should change and
        // every other field is compared with its default.
        std::function<void(AdUtil::Settings&)> expect;  // applied to the defaults
    };
    const std::vector<Case> cases = {
        {R"({"fullScreenShow": false})", [](auto& s) { s.fullScreenShow = false; }},
        {R"({"fullScreenInterval": 0, "exitAdShow": true})", [](auto& s) {
             s.fullScreenInterval = 0;
             s.exitAdShow = true;
         }},
        {R"({"fullScreenShowAtLevel": 0, "bannerShow": false, "bannerShowAtLevel": 9,
             "fullScreenShowWhenFirstEnter": true, "other": 1})", [](auto& s) {
             s.fullScreenShowAtLevel = 0;
             s.bannerShow = false;
             s.bannerShowAtLevel = 9;
             s.fullScreenShowWhenFirstEnter = true;
         }},
        // Members of the wrong type or out of range are not settings.
        {R"({"fullScreenShow": "no", "fullScreenShowAtLevel": 2.5, "fullScreenInterval": 1e300,
             "exitAdShow": 1})", [](auto&) {}},
        {R"({})", [](auto&) {}},
    };
    for (const auto& c : cases) {
        // Answers add up, so without this the exitAdShow set by the second case would still be on
        // in the third, which does not name it.
        AdUtil::reset();
        // True means that the text was a JSON object, even if it is empty or none of its members
        // could be used.
        EXPECT_TRUE(AdUtil::applyAnswer(c.body)) << c.body;
        AdUtil::Settings expected;
        c.expect(expected);
        const auto& got = AdUtil::settings();
        EXPECT_EQ(got.fullScreenShow, expected.fullScreenShow) << c.body;
        EXPECT_EQ(got.fullScreenShowAtLevel, expected.fullScreenShowAtLevel) << c.body;
        EXPECT_EQ(got.fullScreenInterval, expected.fullScreenInterval) << c.body;
        EXPECT_EQ(got.exitAdShow, expected.exitAdShow) << c.body;
        EXPECT_EQ(got.fullScreenShowWhenFirstEnter, expected.fullScreenShowWhenFirstEnter) << c.body;
        EXPECT_EQ(got.bannerShow, expected.bannerShow) << c.body;
        EXPECT_EQ(got.bannerShowAtLevel, expected.bannerShowAtLevel) << c.body;
    }
    // Text that does not parse, and valid JSON that is not an object, are refused as a whole.
    for (const char* body : {"", "not json", "[1, 2]", "7"}) EXPECT_FALSE(AdUtil::applyAnswer(body)) << body;
}

TEST_F(Adverts, TheRequestNamesTheInstallAndAnAnswerOf200IsTaken) {
    server.answer(TestServer::AD_CONFIG, Reply::text(R"({"exitAdShow": true})"));
    fetch();
    const auto requests = server.requestsTo(TestServer::AD_CONFIG);
    ASSERT_EQ(requests.size(), 1u);
    const auto sent = formRequest(requests[0]);
    EXPECT_EQ(sent["uuid"], UserReport::uuid());
    EXPECT_EQ(sent["appid"], "vemko");
    EXPECT_EQ(sent["version"], 0);
    EXPECT_EQ(sent["newuser"], true) << "level 1 opened and not won";
    EXPECT_TRUE(AdUtil::settings().exitAdShow);

    // Two stars on level 1 count as a win, which turns newuser to false in the next request.
    DataHelper::setLevelStar(1, 2);
    now += 61;
    fetch();
    EXPECT_EQ(formRequest(server.requestsTo(TestServer::AD_CONFIG).at(1))["newuser"], false);
}

TEST_F(Adverts, EveryOtherOutcomeKeepsTheSettings) {
    // All but the third and the dropped one carry a well-formed exitAdShow of true, so the status
    // or the length alone must make them fail. The last has 65536 characters of padding besides
    // the rest.
    const std::vector<std::pair<const char*, Reply>> outcomes = {
        {"status 500", Reply::text(R"({"exitAdShow": true})", 500)},
        {"status 201", Reply::text(R"({"exitAdShow": true})", 201)},
        {"not JSON", Reply::text("exitAdShow=true")},
        {"dropped", Reply::drop()},
        {"too long", Reply::text(R"({"exitAdShow": true, "pad": ")" + std::string(64 * 1024, 'x') + "\"}")},
    };
    for (const auto& [name, reply] : outcomes) {
        server.answer(TestServer::AD_CONFIG, reply);
        // Past the limit of one request a minute; otherwise later outcomes would never be asked
        // for and would pass unnoticed. The count at the end confirms that each was sent.
        now += 61;
        fetch();
        EXPECT_FALSE(AdUtil::settings().exitAdShow) << name;
    }
    EXPECT_EQ(server.requestsTo(TestServer::AD_CONFIG).size(), outcomes.size());
}

TEST_F(Adverts, AtMostOneRequestAMinuteAndNoneOffline) {
    server.answer(TestServer::AD_CONFIG, Reply::text("", 500));
    fetch();
    now += 59;
    fetch();
    EXPECT_EQ(server.requestsTo(TestServer::AD_CONFIG).size(), 1u) << "a failed attempt counts";
    // Exactly 60 after the first request is enough. The refused attempt at 59 did not start a new
    // minute.
    now += 1;
    fetch();
    EXPECT_EQ(server.requestsTo(TestServer::AD_CONFIG).size(), 2u);

    HostSettings::instance().networkConnected = false;
    // Twice the needed wait, so only the missing network can hold the request back.
    now += 120;
    fetch();
    EXPECT_EQ(server.requestsTo(TestServer::AD_CONFIG).size(), 2u);
}

TEST_F(Adverts, FullScreenAdvertsWaitForTheGateLevelAndTheInterval) {
    EXPECT_FALSE(AdUtil::showFullScreenAD("MapScene")) << "level 4 is still locked";
    // Waiting does not open the gate; only level progress does.
    now += 10'000;
    EXPECT_FALSE(AdUtil::showFullScreenAD("MapScene"));

    // Opened with no stars is enough; the gate level need not be won.
    DataHelper::setLevelStar(4, 0);
    EXPECT_TRUE(AdUtil::showFullScreenAD("MapScene")) << "the first of the run, once the gate is open";
    now += 30;
    EXPECT_FALSE(AdUtil::showFullScreenAD("MapScene"));
    EXPECT_TRUE(AdUtil::showFullScreenAD("StartScene")) << "each scene name keeps its own time";
    // The refused try at 30 did not restart the wait, so 30 + 31 = 61 is more than the interval of
    // 60. The next try comes after exactly 60 and is refused, unlike the request limit, which lets
    // 60 through.
    now += 31;
    EXPECT_TRUE(AdUtil::showFullScreenAD("MapScene")) << "61 s after the last one";
    now += 60;
    EXPECT_FALSE(AdUtil::showFullScreenAD("MapScene")) << "the interval must be passed strictly";
}

TEST_F(Adverts, TheServerCanStopOrHurryTheAdverts) {
    DataHelper::setLevelStar(4, 0);
    // The strict comparison still holds at interval 0: no time passed is not more than 0, while
    // half a second is.
    ASSERT_TRUE(AdUtil::applyAnswer(R"({"fullScreenInterval": 0})"));
    EXPECT_TRUE(AdUtil::showFullScreenAD("MapScene"));
    EXPECT_FALSE(AdUtil::showFullScreenAD("MapScene")) << "the clock has not moved";
    now += 0.5;
    EXPECT_TRUE(AdUtil::showFullScreenAD("MapScene"));

    ASSERT_TRUE(AdUtil::applyAnswer(R"({"fullScreenShow": false})"));
    now += 1000;
    EXPECT_FALSE(AdUtil::showFullScreenAD("MapScene"));
    // Names only the switch, so the interval of 0 from the first answer still applies.
    ASSERT_TRUE(AdUtil::applyAnswer(R"({"fullScreenShow": true})"));
    EXPECT_TRUE(AdUtil::showFullScreenAD("MapScene"));
}

TEST_F(Adverts, TheExitAdvertNeedsOnlyItsSetting) {
    EXPECT_FALSE(AdUtil::showExitAd());
    // Level 4 is locked here and full-screen adverts are switched off, yet neither may hold back
    // the exit advert.
    ASSERT_TRUE(AdUtil::applyAnswer(R"({"exitAdShow": true, "fullScreenShow": false})"));
    EXPECT_TRUE(AdUtil::showExitAd()) << "no gate level, no interval";
}

}  // namespace
