/*
 * Sends the four social requests to the local server and checks the form value each one carries,
 * how its answer is cleaned up, and how it fails. The callbacks write into one shared outcome,
 * which finish() waits for while it pumps the client. A test that sends several requests one after
 * another therefore clears the outcome before each new one. The fixture starts logged in, because
 * the two questions and the score upload throw without a log in.
 */
#include "SocialFixture.h"

#include "engine/ScriptError.h"
#include "social/Social.h"

#include <optional>

namespace {

using testserver::Reply;
using testserver::TestServer;

// What one request ended with.
struct Outcome {
    std::optional<std::string> text;
    std::optional<nlohmann::json> json;
    std::optional<int> failure;
    // Tests whether an answer arrived, not what it holds, so an empty body still counts as done.
    bool done() const { return text || json || failure; }
};

class SocialRequestsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        SocialUserDefault::setFacebookLogin(true);
    }

    // The three callbacks capture the fixture and fill one field each, so a test can tell an
    // upload's text from a question's JSON and from a failure.
    SocialRequests::TextAnswer text() { return [this](const std::string& body) { outcome.text = body; }; }
    SocialRequests::JsonAnswer json() { return [this](const nlohmann::json& answer) { outcome.json = answer; }; }
    SocialRequests::Fail fail() { return [this](int reason) { outcome.failure = reason; }; }

    // Sends one request of each kind by name.
    void send(const std::string& path) {
        // The names are compared with the server's paths. A path that matches none sends nothing,
        // and finish() would then wait out its time limit.
        if (path == TestServer::PUT_FRIENDS) Social::socialPutFriends("me", {{{"sid", "a"}}}, text(), fail());
        if (path == TestServer::FRIENDS_MAX_LEVEL) Social::socialGetPlayerMaxLevel("me", json(), fail());
        if (path == TestServer::PUT_LEVEL_SCORE) Social::socialPutLevelsInfo("me", nlohmann::json::array(), text(), fail());
        if (path == TestServer::RANK) Social::socialGetRank("me", 7, json(), fail());
    }

    // When nothing arrives in time the expectation fails, but the empty outcome is still returned,
    // so the caller's own checks run too.
    Outcome finish() {
        EXPECT_TRUE(pumpUntil([this] { return outcome.done(); }));
        return outcome;
    }

    // Left uncleared between requests, it would make finish() return at once with the former
    // answer.
    Outcome outcome;
};

TEST_F(SocialRequestsTest, EachRequestCarriesItsObjectAsTheFormValue) {
    Social::socialPutFriends("me", nlohmann::json::parse(R"([{"sid": "a", "name": "Ann"}, {"sid": "b"}])"), text(), fail());
    Social::socialGetPlayerMaxLevel("me", json(), fail());
    Social::socialPutLevelsInfo("me", nlohmann::json::parse(R"([{"level": 3, "score": 900, "stars": 2, "extra": true}])"),
                                text(), fail());
    Social::socialGetRank("me", 7, json(), fail());
    // All four requests share the outcome, which is done after the first answer, so the test waits
    // for the whole queue instead.
    settle();
    // Expects exactly one POST to the path. With no request it returns a null JSON value, so the
    // comparison fails without indexing an empty list.
    const auto only = [this](const char* path) {
        const auto requests = server.requestsTo(path);
        EXPECT_EQ(requests.size(), 1u) << path;
        EXPECT_EQ(requests.empty() ? "" : requests[0].method, "POST") << path;
        return requests.empty() ? nlohmann::json() : formRequest(requests[0]);
    };
    EXPECT_EQ(only(TestServer::PUT_FRIENDS),
              nlohmann::json::parse(R"({"sid": "me", "friends": [{"sid": "a", "name": "Ann"}, {"sid": "b"}]})"));
    EXPECT_EQ(only(TestServer::FRIENDS_MAX_LEVEL), nlohmann::json::parse(R"({"sid": "me"})"));
    // Each level entry goes reduced to its level and score.
    EXPECT_EQ(only(TestServer::PUT_LEVEL_SCORE),
              nlohmann::json::parse(R"({"sid": "me", "levelinfos": [{"level": 3, "score": 900}]})"));
    EXPECT_EQ(only(TestServer::RANK), nlohmann::json::parse(R"({"sid": "me", "level": 7})"));
}

TEST_F(SocialRequestsTest, UploadsTakeAnyBodyAndQuestionsNeedTheirShape) {
    server.answer(TestServer::PUT_FRIENDS, Reply::text("thanks, not json"));
    send(TestServer::PUT_FRIENDS);
    EXPECT_EQ(finish().text, "thanks, not json");

    // Entry a passes whole and b gets the score 0 it lacks. The entry without a sid is dropped,
    // and so is c, whose maxlevel is text. The score -5 of d becomes 0.
    server.answer(TestServer::FRIENDS_MAX_LEVEL,
                  Reply::text(R"([{"sid": "a", "maxlevel": 7, "score": 1500}, {"sid": "b", "maxlevel": 2},
                                  {"maxlevel": 3}, {"sid": "c", "maxlevel": "7"}, {"sid": "d", "maxlevel": 4, "score": -5}])"));
    outcome = {};
    send(TestServer::FRIENDS_MAX_LEVEL);
    EXPECT_EQ(finish().json, nlohmann::json::parse(R"([{"sid": "a", "maxlevel": 7, "score": 1500},
                                                        {"sid": "b", "maxlevel": 2, "score": 0},
                                                        {"sid": "d", "maxlevel": 4, "score": 0}])"));

    // The score 99.6 is rounded to 100. The entry without a sid is dropped, while b stays with an
    // empty name and the score 0.
    server.answer(TestServer::RANK, Reply::text(R"({"level": 7, "rank": [{"sid": "a", "name": "Ann", "score": 99.6},
                                                                          {"name": "no id", "score": 5}, {"sid": "b"}]})"));
    outcome = {};
    send(TestServer::RANK);
    EXPECT_EQ(finish().json, nlohmann::json::parse(R"({"level": 7, "rank": [{"sid": "a", "name": "Ann", "score": 100},
                                                                              {"sid": "b", "name": "", "score": 0}]})"));
}

// Refused statuses, a dropped reply and bodies of the wrong form all end in the same reason.
// Status 201 fails even with a well-formed ranking, so not every 2xx status counts as success.
TEST_F(SocialRequestsTest, EveryFailureIsMinusOne) {
    struct Case {
        const char* what;
        const char* path;
        Reply reply;
    };
    const Case cases[] = {
        {"ranking with status 201", TestServer::RANK, Reply::text(R"({"level": 7, "rank": []})", 201)},
        {"ranking not JSON", TestServer::RANK, Reply::text("<html>")},
        {"ranking of another shape", TestServer::RANK, Reply::text(R"([{"level": 7}])")},
        {"ranking without its list", TestServer::RANK, Reply::text(R"({"level": 7})")},
        {"highest levels not JSON", TestServer::FRIENDS_MAX_LEVEL, Reply::text("oops")},
        {"highest levels of another shape", TestServer::FRIENDS_MAX_LEVEL, Reply::text(R"({"sid": "a"})")},
        {"friends upload refused", TestServer::PUT_FRIENDS, Reply::text("no", 500)},
        {"score upload dropped", TestServer::PUT_LEVEL_SCORE, Reply::drop()},
        {"score upload not found", TestServer::PUT_LEVEL_SCORE, Reply::text("", 404)},
    };
    for (const Case& c : cases) {
        // Sets the reply for this case's path before sending; several cases use the same path, so
        // each needs its own.
        server.answer(c.path, c.reply);
        outcome = {};
        send(c.path);
        const Outcome result = finish();
        EXPECT_EQ(result.failure, -1) << c.what;
        EXPECT_FALSE(result.text || result.json) << c.what;
    }
}

TEST_F(SocialRequestsTest, OfflineEveryRequestFailsLaterWithoutReachingTheServer) {
    HostSettings::instance().networkConnected = false;
    for (const char* path : {TestServer::PUT_FRIENDS, TestServer::FRIENDS_MAX_LEVEL, TestServer::PUT_LEVEL_SCORE,
                             TestServer::RANK}) {
        outcome = {};
        send(path);
        // The failure must come in a later frame, so a caller is never called back before its own
        // call has returned.
        EXPECT_FALSE(outcome.done()) << path << " answered inside the call";
        EXPECT_EQ(finish().failure, -1) << path;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(SocialRequestsTest, QuestionsAndScoreUploadsNeedTheLogIn) {
    // SetUp logged the player in, so the test has to log out first.
    Social::facebookLogout({});
    EXPECT_THROW(Social::socialGetPlayerMaxLevel("me", json(), fail()), ScriptError);
    EXPECT_THROW(Social::socialGetRank("me", 1, json(), fail()), ScriptError);
    EXPECT_THROW(Social::socialPutLevelsInfo("me", nlohmann::json::array(), text(), fail()), ScriptError);
    // The friends upload is the exception and works logged out. No answer was set for its path, so
    // "ok" is what the test server replies by itself.
    send(TestServer::PUT_FRIENDS);
    EXPECT_EQ(finish().text, "ok");
}

}  // namespace
