/*
 * Checks the test server over real HTTP connections: its built-in replies, queued and standing
 * answers, answers read from a JSON script, and delayed replies. Each test starts its own server,
 * so recorded requests and queues don't carry over. The first three send blocking requests one at
 * a time through post and get; the last drives one client asynchronously, because it needs two
 * requests open at once.
 */
#include "tools/testserver/ServerScript.h"
#include "tools/testserver/TestServer.h"

#include "platform/services/Crypto.h"
#include "platform/services/HttpClient.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using testserver::Reply;
using testserver::TestServer;

platform::HttpResponse post(const std::string& url, const std::string& body) {
    platform::HttpRequest request;
    request.method = platform::HttpRequest::Method::Post;
    request.url = url;
    request.body = body;
    request.totalTimeout = 5;
    return platform::HttpClient().performBlocking(request);
}

// Leaves the method unset and so relies on the request's default. The timeout turns a server that
// never answers into a failed check instead of a hanging run.
platform::HttpResponse get(const std::string& url) {
    platform::HttpRequest request;
    request.url = url;
    request.totalTimeout = 5;
    return platform::HttpClient().performBlocking(request);
}

TEST(TestServer, SpeaksTheGameServersPathsAndRecordsEveryRequest) {
    TestServer server;
    const std::vector<std::pair<const char*, std::string>> defaults = {
        {TestServer::REPORT, "ok"},          {TestServer::AD_CONFIG, "{}"},       {TestServer::PACKAGE_OFFER, "{}"},
        {TestServer::PACKAGE_COMPLETE, "ok"}, {TestServer::PUT_FRIENDS, "ok"},     {TestServer::FRIENDS_MAX_LEVEL, "[]"},
        {TestServer::PUT_LEVEL_SCORE, "ok"},
    };
    for (const auto& [path, body] : defaults) {
        const auto answer = post(server.url(path), "request=%7B%7D");
        EXPECT_EQ(answer.status, 200) << path;
        EXPECT_EQ(answer.body, body) << path;
    }
    // The form value decodes to {"sid":"a+b","level":12}. The plus is sent as %2B because a bare
    // plus in a form body means a space, so the formValue check below also covers the decoding.
    // The reply repeats the level that was asked for.
    const auto rank = post(server.url(TestServer::RANK), "request=%7B%22sid%22%3A%22a%2Bb%22%2C%22level%22%3A12%7D");
    EXPECT_EQ(rank.body, R"({"level":12,"rank":[]})");
    EXPECT_EQ(get(server.url("/elsewhere")).status, 404);

    const auto recorded = server.requestsTo(TestServer::RANK);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].method, "POST");
    EXPECT_EQ(recorded[0].formValue("request"), R"({"sid":"a+b","level":12})");
    // Seven default paths plus the rank request and the one to /elsewhere make nine, so a request
    // answered with 404 is recorded as well.
    EXPECT_EQ(server.requests().size(), defaults.size() + 2);
}

TEST(TestServer, AnswersQueuedOnesFirstThenTheStandingOne) {
    TestServer server;
    server.answer("/a", Reply::text("standing"));
    // Three requests use up the two queued answers and then reach the standing one. The first
    // carries a query, which must not stop "/a" from matching but must remain in the recorded
    // target.
    server.queue("/a", {Reply::text("first", 201), Reply::text("second", 500)});
    EXPECT_EQ(get(server.url("/a?x=1")).status, 201);
    EXPECT_EQ(get(server.url("/a")).body, "second");
    EXPECT_EQ(get(server.url("/a")).body, "standing");
    EXPECT_EQ(server.requestsTo("/a").front().target, "/a?x=1");
}

TEST(TestServer, ReadsItsAnswersFromAScript) {
    TestServer server;
    const auto dir = std::filesystem::temp_directory_path() / ("vemko-testserver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the script is applied.
    std::ofstream(dir / "levels.zip") << "zip bytes";
    // A route holds either a single answer or an array of answers to give in turn. File names are
    // relative to the folder passed to applyScript.
    const auto script = nlohmann::json::parse(R"({
        "routes": {
            "/getadconf": {"body": {"fullScreenShow": false}},
            "/report": [{"status": 500}, {"location": "/moved"}],
            "/file": {"file": "levels.zip", "headers": {"X-Kind": "zip"}}
        },
        "offer": "levels.zip"})");
    std::string error;
    ASSERT_TRUE(testserver::applyScript(server, script, dir.string(), &error)) << error;

    EXPECT_EQ(get(server.url(TestServer::AD_CONFIG)).body, R"({"fullScreenShow":false})");
    // Takes only the first of the two answers listed for /report, so the redirect entry is not
    // requested here.
    EXPECT_EQ(post(server.url(TestServer::REPORT), "info={}").status, 500);
    EXPECT_EQ(server.requestsTo(TestServer::REPORT).size(), 1u);
    EXPECT_EQ(get(server.url("/file")).body, "zip bytes");
    // The script names just the archive; the server supplies the availability flag, the checksum
    // and a complete URL that can be fetched as it stands.
    const auto offer = nlohmann::json::parse(get(server.url(TestServer::PACKAGE_OFFER)).body);
    EXPECT_EQ(offer["IsAvailable"], true);
    EXPECT_EQ(offer["Md5"], platform::Crypto::md5Hex("zip bytes"));
    EXPECT_EQ(get(offer["Url"].get<std::string>()).body, "zip bytes");

    // Pairs each faulty script with a fragment its error message must contain. A status given as
    // the string "200", for example, must be refused with a message that mentions "status".
    const std::vector<std::pair<const char*, const char*>> bad = {
        {R"([])", "object"},
        {R"({"routes": []})", "routes"},
        {R"({"routes": {"/a": {"status": "200"}}})", "status"},
        {R"({"routes": {"/a": [{"end": "later"}]}})", "end"},
        {R"({"routes": {"/a": {"file": "missing.bin"}}})", "cannot read"},
        {R"({"offer": "missing.zip"})", "cannot read"},
    };
    for (const auto& [text, reason] : bad) {
        EXPECT_FALSE(testserver::applyScript(server, nlohmann::json::parse(text), dir.string(), &error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
    std::filesystem::remove_all(dir);
}

TEST(TestServer, ADelayedAnswerDoesNotHoldUpOthers) {
    TestServer server;
    Reply slow = Reply::text("slow");
    // The slow request is sent first and held for a second, so "quick" can come first in the order
    // only if the server handles both at the same time.
    slow.delaySeconds = 1;
    server.answer("/slow", slow);
    server.answer("/quick", Reply::text("quick"));
    platform::HttpClient client;
    std::vector<std::string> order;
    for (const char* path : {"/slow", "/quick"}) {
        platform::HttpRequest request;
        request.url = server.url(path);
        request.onComplete = [&order](const platform::HttpResponse& response) { order.push_back(response.body); };
        client.send(std::move(request));
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Pumps until both callbacks have run or five seconds are over. On a timeout the order stays
    // short and the comparison below fails, so the loop needs no check of its own.
    while (order.size() < 2 && std::chrono::steady_clock::now() < end) {
        client.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"quick", "slow"}));
}

}  // namespace
