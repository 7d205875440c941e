/*
 * Runs the HTTP helpers against a local test server and checks what is sent, what comes back and
 * which code a failure carries. The path of a request tells the server what to answer, so each
 * test picks its reply through the address. postData is asynchronous: `send` starts it, pumps the
 * HttpClient until one of the two callbacks has fired, and returns an Outcome. postData2 blocks
 * and is called directly. Network state and timeouts are global, so the fixture resets them after
 * each test.
 */
#include "engine/CommonHttp.h"
#include "engine/HostSettings.h"
#include "platform/services/HttpClient.h"
#include "tools/testserver/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// What one request ended with.
struct Outcome {
    // Set by whichever callback fires. If it is still false when `send` returns, neither one came
    // within the limit and the other fields are empty.
    bool done = false;
    std::optional<long> status;
    std::optional<std::string> body;
    std::optional<int> failure;
};

// "/status/N" answers N with an empty body, "/bytes/N" N bytes "x", "/slow" two seconds late,
// anything else 200 "ok".
testserver::Reply byPath(const testserver::Request& request) {
    // "/status/" is 8 characters long and "/bytes/" is 7, so each substr leaves just the number:
    // "/status/404" gives 404. The rest must be numeric, because stoi and stoul throw otherwise.
    if (request.path.starts_with("/status/")) return testserver::Reply::text("", std::stoi(request.path.substr(8)));
    if (request.path.starts_with("/bytes/")) return testserver::Reply::text(std::string(std::stoul(request.path.substr(7)), 'x'));
    testserver::Reply reply = testserver::Reply::text("ok");
    if (request.path == "/slow") reply.delaySeconds = 2;
    return reply;
}

class Http : public ::testing::Test {
protected:
    void SetUp() override {
        // A full copy of the settings, because several tests switch networkConnected and the
        // instance is shared.
        saved = HostSettings::instance();
        server.handleAll(byPath);
    }
    void TearDown() override {
        HostSettings::instance() = saved;
        Common::setNetworkTimeout(5, 10);
    }

    // Turns the callback interface into a plain return value. A success fills `status` and perhaps
    // `body`, a failure fills only `failure`, and that is how the tests tell them apart.
    Outcome send(const std::string& url, const std::optional<std::string>& data, const Common::HttpHeaders& headers = {},
                 bool notReadResponse = false,
                 std::uint64_t maxResponseBytes = Common::DEFAULT_MAX_RESPONSE_BYTES) {
        Outcome outcome;
        Common::postData(
            url, data, headers,
            [&](long status, const std::string&, const std::optional<std::string>& body) {
                outcome.done = true;
                outcome.status = status;
                outcome.body = body;
            },
            [&](int code) {
                outcome.done = true;
                outcome.failure = code;
            },
            {}, notReadResponse, maxResponseBytes);
        // The callbacks are delivered while the client is pumped on this thread, so waiting
        // without pumping would never finish. The ten-second limit keeps a lost answer from
        // hanging the test run.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!outcome.done && std::chrono::steady_clock::now() < limit) {
            platform::HttpClient::instance().pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return outcome;
    }

    testserver::TestServer server;
    HostSettings saved;
};

TEST_F(Http, BodyMakesAPostAndNoBodyAGet) {
    // An empty body is still a body: it must go out as a POST with Content-Length 0. Only an
    // absent one makes a GET.
    EXPECT_EQ(send(server.url("/a"), std::string("")).status, 200);
    EXPECT_EQ(send(server.url("/b"), std::nullopt).body, "ok");
    EXPECT_EQ(send(server.url("/c"), std::string("info=x")).status, 200);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method + " " + requests[0].target, "POST /a");
    EXPECT_EQ(requests[0].header("Content-Length"), "0");
    EXPECT_EQ(requests[1].method + " " + requests[1].target, "GET /b");
    EXPECT_EQ(requests[2].body, "info=x");
}

// The border lies at 400: 399 still reaches the success callback with its status, while 404 and
// 500 reach the failure callback with the status as the code. An empty answer such as 204 has an
// empty body, not an absent one.
TEST_F(Http, StatusDecidesSuccessOrFailure) {
    const std::tuple<const char*, std::optional<long>, std::optional<int>> cases[] = {
        {"/status/404", std::nullopt, 404}, {"/status/500", std::nullopt, 500}, {"/status/204", 204, std::nullopt},
        {"/status/302", 302, std::nullopt}, {"/status/399", 399, std::nullopt},
    };
    for (const auto& [path, status, failure] : cases) {
        const auto outcome = send(server.url(path), std::nullopt);
        EXPECT_EQ(outcome.status, status) << path;
        EXPECT_EQ(outcome.failure, failure) << path;
    }
    EXPECT_EQ(send(server.url("/status/204"), std::nullopt).body, "");
}

TEST_F(Http, NotReadResponseLeavesTheBodyOut) {
    const auto outcome = send(server.url("/a"), std::nullopt, {}, true);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, std::nullopt);
}

// No answer can take the game over: each request has a cap, by default a mebibyte.
TEST_F(Http, AnswersLongerThanTheRequestsCapFail) {
    // One byte over the default cap, the smallest answer that has to fail.
    const std::string big = server.url("/bytes/" + std::to_string(Common::DEFAULT_MAX_RESPONSE_BYTES + 1));
    EXPECT_EQ(send(big, std::nullopt).failure, 0);
    // The cap can also be lowered for a single request: 1000 bytes against 999 fail with the same
    // code 0.
    EXPECT_EQ(send(server.url("/bytes/1000"), std::nullopt, {}, false, 999).failure, 0);
    // The same address succeeds once the cap is doubled, so the first failure came from the length
    // and nothing else.
    const Outcome fits = send(big, std::nullopt, {}, false, 2 * Common::DEFAULT_MAX_RESPONSE_BYTES);
    ASSERT_TRUE(fits.body);
    EXPECT_EQ(fits.body->size(), Common::DEFAULT_MAX_RESPONSE_BYTES + 1);
    std::optional<std::string> blocking;
    Common::postData2(big, "x", [&](const std::string& body) { blocking = body; });
    // The blocking call has no failure callback, so an answer that is too long arrives as an empty
    // body.
    EXPECT_EQ(blocking, "");
}

TEST_F(Http, HeaderLinesHaveNoSpaceAfterTheColon) {
    send(server.url("/h"), std::string("x"), {{"Content-Type", "text/plain"}, {"X-One", "1"}});
    const std::string headers = server.requests().at(0).headers;
    EXPECT_NE(headers.find("\r\nContent-Type:text/plain\r\n"), std::string::npos) << headers;
    // Headers must leave in the order in which the caller listed them.
    EXPECT_LT(headers.find("Content-Type:"), headers.find("X-One:1"));
}

TEST_F(Http, HeaderWithALineBreakIsRefused) {
    // With the network set as connected, a request that fails without an HTTP status reports 0,
    // which is the code expected below.
    HostSettings::instance().networkConnected = true;
    const auto outcome = send(server.url("/h"), std::nullopt, {{"X-Bad", "a\r\nInjected: yes"}});
    EXPECT_EQ(outcome.failure, 0);
    // The refusal comes before anything is sent, so the injected line never reaches the server.
    EXPECT_TRUE(server.requests().empty());
}

// The same failed connection gives 0 when the settings say the network is connected and -1 when
// they say it is not. The code therefore depends on the setting, not on the connection attempt
// alone.
TEST_F(Http, TransportFailureCodeDependsOnTheNetworkSetting) {
    const std::string unreachable = "http://127.0.0.1:1/";
    HostSettings::instance().networkConnected = true;
    EXPECT_EQ(send(unreachable, std::nullopt).failure, 0);
    HostSettings::instance().networkConnected = false;
    EXPECT_EQ(send(unreachable, std::nullopt).failure, -1);
}

TEST_F(Http, TimeOutWithNetworkGivesZero) {
    HostSettings::instance().networkConnected = true;
    // Both limits are shorter than the two seconds that "/slow" waits, so the request ends before
    // its answer arrives.
    Common::setNetworkTimeout(1, 0.3);
    EXPECT_EQ(send(server.url("/slow"), std::nullopt).failure, 0);
}

TEST_F(Http, BlockingPostHandsOverTheBody) {
    std::string received = "unset";
    // The callback has run by the time the call returns, so the result can be checked at once
    // without pumping.
    Common::postData2(server.url("/p"), "hello", [&](const std::string& body) { received = body; });
    EXPECT_EQ(received, "ok");
    EXPECT_NE(server.requests().at(0).headers.find("content-type:text/plain"), std::string::npos);
    Common::postData2("http://127.0.0.1:1/", "x", [&](const std::string& body) { received = body; });
    // `received` still held "ok" from the first call, so the empty text proves that the callback
    // also runs when the connection fails.
    EXPECT_EQ(received, "");
}

} // namespace
