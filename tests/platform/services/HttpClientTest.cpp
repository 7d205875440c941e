/*
 * Drives the HTTP client against a local test server and checks statuses, headers, bodies,
 * redirects, size caps, timeouts, cancelling and downloads to a file. Requests are queued with
 * send, and their completions arrive only while the client is pumped, so most tests go through a
 * helper that sends and pumps until an answer comes. The server records what it receives, which
 * lets tests check the bytes sent or that nothing was sent. The last fixture replaces the manual
 * pumping with the Director's frame loop.
 */
#include "platform/services/HttpClient.h"

#include "platform/core/Director.h"

#include "tools/testserver/TestServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// Routes of the test server; anything else echoes the method and the body.
testserver::Reply echo(const testserver::Request& request)
{
    using testserver::Reply;
    const std::string& path = request.path;
    if (path == "/missing" || path == "/error") {
        return path == "/missing" ? Reply::text("no such page", 404) : Reply::text("broken", 500);
    }
    if (path == "/empty") {
        return Reply::text("", 204);
    }
    if (path == "/big" || path == "/big-unsized") {
        Reply reply = Reply::text(std::string(100000, 'b'));
        // Both paths send the same 100000 bytes, but the unsized one does not announce the length,
        // so a size cap has to be enforced while the data arrives.
        reply.sendLength = path == "/big";
        return reply;
    }
    if (path == "/moved" || path == "/to-file") {
        // One redirect leads back to the echo route, the other to a scheme the client must not
        // follow.
        return Reply::redirect(path == "/moved" ? "/hello" : "file:///etc/passwd");
    }
    if (path == "/hang") {
        return Reply::hang();
    }
    // The separating space is always written, so a GET without a body is answered with "GET " and
    // its trailing space.
    Reply reply = Reply::text(request.method + " " + request.body);
    reply.headers.emplace_back("X-Test", "yes");
    return reply;
}

// A port on 127.0.0.1 that is bound but not listening, so connecting to it is refused.
class RefusingPort {
public:
    // The address is zeroed, so port 0 is requested and the system picks a free one; getsockname
    // then reads back which one it was.
    RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    // The socket stays open for the object's whole life, so no other program can take the port and
    // start accepting connections on it.
    ~RefusingPort() { ::close(fd_); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int fd_;
    int port_ = 0;
};

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() { server.handleAll(echo); }

    // Sends the request and pumps until its completion arrives (or a generous limit passes).
    std::optional<HttpResponse> run(HttpRequest request)
    {
        std::optional<HttpResponse> response;
        // This replaces any completion callback the caller had set. Tests that need their own
        // callback call send directly.
        request.onComplete = [&](const HttpResponse& r) { response = r; };
        client.send(std::move(request));
        pumpUntil([&] { return response.has_value(); });
        // Empty when the time limit passed without a completion, so callers assert on it before
        // looking inside.
        return response;
    }

    void pumpUntil(const std::function<bool()>& done)
    {
        // The limit turns a lost completion into a failed test and not an endless one. The steady
        // clock is not affected by changes of the system time.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            client.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static HttpRequest get(const std::string& url)
    {
        HttpRequest request;
        request.url = url;
        return request;
    }

    static HttpRequest post(const std::string& url, std::string body)
    {
        HttpRequest request = get(url);
        request.method = HttpRequest::Method::Post;
        request.body = std::move(body);
        return request;
    }

    // Declared before the client so that it is destroyed after it: the client shuts down while the
    // server is still there.
    testserver::TestServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetDeliversStatusHeadersAndBody)
{
    const auto response = run(get(server.url("/hello")));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "GET ");
    // The response headers are one block of text, so they are searched and not looked up by name.
    EXPECT_NE(response->headers.find("X-Test: yes"), std::string::npos);
    EXPECT_EQ(response->url, server.url("/hello"));
}

TEST_F(HttpClientTest, PostSendsTheBodyExactly)
{
    // The third body has an explicit length, which carries it past the NUL. A client that measured
    // the body as a C string would cut it there.
    const std::string bodies[] = {"", "{\"a\":1}", std::string("line\r\nnul\0end", 12), std::string(50000, 'p')};
    for (const auto& body : bodies) {
        const auto response = run(post(server.url("/echo"), body));
        ASSERT_TRUE(response);
        EXPECT_TRUE(response->ok);
        EXPECT_EQ(response->body, "POST " + body);
    }
}

TEST_F(HttpClientTest, HeadersAreSentAsNameColonValue)
{
    HttpRequest request = post(server.url("/echo"), "text");
    request.headers = {{"Content-Type", "text/plain"}, {"X-Empty", ""}};
    ASSERT_TRUE(run(request));
    const std::string sent = server.requests().back().headers;
    // The line breaks on both sides prove that the header stands on a line of its own, with no
    // space after the colon.
    EXPECT_NE(sent.find("\r\nContent-Type:text/plain\r\n"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\r\nX-Empty:"), std::string::npos) << sent;
}

TEST_F(HttpClientTest, FormFieldsAreUrlEncoded)
{
    HttpRequest request = get(server.url("/form"));
    request.method = HttpRequest::Method::Post;
    // The inner ampersand must become %26, or the server would see it as the start of another
    // field. The space becomes %20 and not a plus sign, and the fields keep their listed order.
    request.formFields = {{"request", R"({"uuid":"a b&c"})"}, {"n", "1"}};
    const auto response = run(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "POST request=%7B%22uuid%22%3A%22a%20b%26c%22%7D&n=1");
}

struct StatusCase {
    const char* path;
    long status;
    bool ok;
    // Repeats the HTTP status for an error answer and is 0 for a success.
    int failureCode;
    const char* body;
};

// The parameter interface is added separately because the base fixture already derives from
// testing::Test.
class HttpStatusTest : public HttpClientTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatusTest, StatusDecidesSuccess)
{
    const auto& c = GetParam();
    const auto response = run(get(server.url(c.path)));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, c.status);
    EXPECT_EQ(response->ok, c.ok);
    EXPECT_EQ(response->failureCode, c.failureCode);
    // The body of an error page is still delivered, so a caller can read the server's explanation.
    EXPECT_EQ(response->body, c.body);
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         testing::Values(StatusCase{"/missing", 404, false, 404, "no such page"},
                                         StatusCase{"/error", 500, false, 500, "broken"},
                                         StatusCase{"/empty", 204, true, 0, ""}));

// A case for failures without any HTTP answer. There the failure code depends on whether the
// device reports a network: 0 when it does, -1 when it does not.
struct TransportCase {
    const char* what;
    bool connected;
    int failureCode;
};

class HttpTransportFailureTest : public HttpClientTest, public testing::WithParamInterface<TransportCase> {
protected:
    void SetUp() override
    {
        // The flag is copied into the probe, so the probe does not depend on the test parameter
        // when the client calls it later.
        client.setNetworkConnectedProbe([connected = GetParam().connected] { return connected; });
    }
};

TEST_P(HttpTransportFailureTest, TimeOutGivesTheNetworkDependentCode)
{
    HttpRequest request = get(server.url("/hang"));
    // Well below the helper's ten-second limit, so it is the client that gives up and reports the
    // failure.
    request.totalTimeout = 0.2;
    const auto response = run(request);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    // No status line ever arrived, so the status stays 0.
    EXPECT_EQ(response->status, 0);
    EXPECT_EQ(response->failureCode, GetParam().failureCode);
    EXPECT_FALSE(response->error.empty());
}

TEST_P(HttpTransportFailureTest, RefusedConnectionGivesTheNetworkDependentCode)
{
    const RefusingPort port;
    HttpRequest request = get(port.url());
    request.connectTimeout = 2;
    const auto response = run(request);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->failureCode, GetParam().failureCode);
}

// The last argument names each test after its case, so a failure reads "online" or "offline" and
// not an index.
INSTANTIATE_TEST_SUITE_P(Network, HttpTransportFailureTest,
                         testing::Values(TransportCase{"online", true, 0}, TransportCase{"offline", false, -1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(HttpClientTest, UnsafeRequestsAreRefusedWithoutSending)
{
    // A line break inside a value would end the header early and make the rest a header of its
    // own. A lone line feed and a break inside the name are tried as well.
    HttpRequest injected = get(server.url("/echo"));
    injected.headers = {{"X-Name", "value\r\nX-Injected: 1"}};
    HttpRequest lineFeed = get(server.url("/echo"));
    lineFeed.headers = {{"X-Name", "value\nX-Injected: 1"}};
    HttpRequest badName = get(server.url("/echo"));
    badName.headers = {{"X-Name\r\nX-Injected", "1"}};
    const HttpRequest refused[] = {injected, lineFeed, badName, get("file:///etc/passwd"),
                                   get("ftp://127.0.0.1/"), get(server.url("/a b"))};
    for (const auto& request : refused) {
        // A refused request still completes through its callback, with ok false, code 0 and a
        // message, so callers need no separate path for it.
        const auto response = run(request);
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->ok);
        EXPECT_EQ(response->failureCode, 0);
        EXPECT_FALSE(response->error.empty());
    }
    // The echo requests did point at the live server, so an empty log proves they were stopped
    // before sending.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToHttp)
{
    const auto moved = run(get(server.url("/moved")));
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->ok);
    EXPECT_EQ(moved->body, "GET ");
    EXPECT_EQ(moved->headers.find("Location"), std::string::npos); // only the final answer's headers

    const auto toFile = run(get(server.url("/to-file")));
    ASSERT_TRUE(toFile);
    EXPECT_FALSE(toFile->ok);
    EXPECT_EQ(toFile->failureCode, 0);
    // Entries of the password file contain "root:", so this would show that the redirect had been
    // followed to it.
    EXPECT_EQ(toFile->body.find("root:"), std::string::npos);
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePump)
{
    bool called = false;
    // A refused URL needs no network, so its completion is ready at once. That shows send does not
    // call back by itself, and one pump is enough to deliver it.
    HttpRequest request = get("file:///refused");
    request.onComplete = [&](const HttpResponse&) { called = true; };
    client.send(request);
    EXPECT_FALSE(called);
    client.pump();
    EXPECT_TRUE(called);
    EXPECT_FALSE(client.hasPending());
}

TEST_F(HttpClientTest, AThrowingCallbackDoesNotEscapePump)
{
    int later = 0;
    HttpRequest throwing = get(server.url("/hello"));
    throwing.onComplete = [](const HttpResponse&) { throw std::runtime_error("callback failed"); };
    HttpRequest second = get(server.url("/hello"));
    second.onComplete = [&](const HttpResponse&) { ++later; };
    client.send(throwing);
    client.send(second);
    // The two answers may arrive in either order, so the loop waits for the second callback and
    // also for an empty queue. An exception leaving pump would surface here.
    EXPECT_NO_THROW(pumpUntil([&] { return later == 1 && !client.hasPending(); }));
    EXPECT_EQ(later, 1);
}

TEST_F(HttpClientTest, CancelledRequestNeverCompletes)
{
    bool called = false;
    HttpRequest request = get(server.url("/hang"));
    request.onComplete = [&](const HttpResponse&) { called = true; };
    const auto id = client.send(request);
    // Waits until the server has seen the request, so that cancelling hits one that is truly in
    // progress and not one still queued.
    pumpUntil([&] { return !server.requests().empty(); });
    EXPECT_TRUE(client.cancel(id));
    // The identifier is used up by the first cancel, so a second one reports false.
    EXPECT_FALSE(client.cancel(id));
    EXPECT_FALSE(client.hasPending());
    for (int i = 0; i < 20; ++i) {
        client.pump();
    }
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ACallbackCanCancelARequestFinishedInTheSamePump)
{
    bool secondCalled = false;
    platform::HttpRequestId second = 0;
    HttpRequest first = get("file:///one");
    // The identifier is captured by reference because it is assigned only after this callback is
    // set. That works since callbacks run in pump, when both sends have returned.
    first.onComplete = [&](const HttpResponse&) { EXPECT_TRUE(client.cancel(second)); };
    HttpRequest other = get("file:///two");
    other.onComplete = [&](const HttpResponse&) { secondCalled = true; };
    client.send(first);
    second = client.send(other);
    // Both requests were refused on sending, so both are finished when this pump starts. The first
    // callback must still be able to withdraw the second before its delivery.
    client.pump();
    client.pump();
    EXPECT_FALSE(secondCalled);
    EXPECT_FALSE(client.hasPending());
}

TEST_F(HttpClientTest, ProgressReachesTheFullSize)
{
    double lastTotal = 0;
    double lastReceived = 0;
    HttpRequest request = get(server.url("/big"));
    request.onProgress = [&](double total, double received) {
        // The received amount may repeat but never goes back, and the last report must equal the
        // full size.
        EXPECT_GE(received, lastReceived);
        lastTotal = total;
        lastReceived = received;
    };
    const auto response = run(request);
    ASSERT_TRUE(response && response->ok);
    EXPECT_EQ(lastTotal, 100000);
    EXPECT_EQ(lastReceived, 100000);
}

class HttpSizeCapTest : public HttpClientTest, public testing::WithParamInterface<const char*> {};

TEST_P(HttpSizeCapTest, ResponseOverTheCapFails)
{
    HttpRequest request = get(server.url(GetParam()));
    request.maxResponseBytes = 1000;
    const auto response = run(request);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->failureCode, 0);
    // What arrived before the cap was hit is dropped, so a caller never sees a truncated body.
    EXPECT_TRUE(response->body.empty());

    // The cap is inclusive: exactly 100000 bytes are accepted. The request can be changed and sent
    // again because the helper takes a copy.
    request.maxResponseBytes = 100000;
    const auto fits = run(request);
    ASSERT_TRUE(fits);
    EXPECT_TRUE(fits->ok);
    EXPECT_EQ(fits->body.size(), 100000u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, HttpSizeCapTest, testing::Values("/big", "/big-unsized"));

class HttpSaveToFileTest : public HttpClientTest {
protected:
    TempDir dir;
    // The target exists beforehand, so tests can tell a replaced file from an untouched one.
    std::string target = dir.write("package.zip", "earlier download");
};

TEST_F(HttpSaveToFileTest, BodyIsStreamedToTheFile)
{
    HttpRequest request = get(server.url("/big"));
    request.saveToFile = target;
    const auto response = run(request);
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->ok) << response->error;
    // The bytes go to the file alone and the response body stays empty.
    EXPECT_TRUE(response->body.empty());
    EXPECT_EQ(TempDir::read(target), std::string(100000, 'b'));
    EXPECT_EQ(TempDir::entries(dir.path()), std::vector<std::string>{"package.zip"});
}

TEST_F(HttpSaveToFileTest, FailedDownloadKeepsTheOldFileAndLeavesNoPart)
{
    // The first path fails by its status and the second by the cap, after data has begun to
    // arrive. Neither may touch the earlier download.
    for (const char* path : {"/missing", "/big"}) {
        HttpRequest request = get(server.url(path));
        request.saveToFile = target;
        request.maxResponseBytes = 50; // lets the error page through, stops the big body
        const auto response = run(request);
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->ok) << path;
        EXPECT_EQ(TempDir::read(target), "earlier download");
        EXPECT_EQ(TempDir::entries(dir.path()), std::vector<std::string>{"package.zip"});
    }
}

TEST_F(HttpSaveToFileTest, UnwritableTargetIsRefused)
{
    HttpRequest request = get(server.url("/hello"));
    // The folder is missing and is not created, so there is nowhere to write. This counts as a
    // refusal with code 0.
    request.saveToFile = dir / "no-such-folder/file.zip";
    const auto response = run(request);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->ok);
    EXPECT_EQ(response->failureCode, 0);
}

TEST_F(HttpClientTest, BlockingRequestReturnsTheWholeExchange)
{
    HttpRequest request = post(server.url("/echo"), "report");
    request.headers = {{"content-type", "text/plain"}};
    // The response is returned directly; neither a callback nor a pump is involved.
    const HttpResponse response = client.performBlocking(request);
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.body, "POST report");

    const RefusingPort port;
    client.setNetworkConnectedProbe([] { return false; });
    const HttpResponse failed = client.performBlocking(get(port.url()));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.failureCode, -1);
    // The probe still reports no network here, yet the code is 0: -1 belongs to failed
    // connections, not to requests refused beforehand.
    EXPECT_EQ(client.performBlocking(get("file:///etc/passwd")).failureCode, 0);
}

} // namespace

namespace {

class HttpDirectorTest : public HttpClientTest {
protected:
    // The Director is shared by the whole process, so what was attached to it must not reach later
    // tests. TearDown runs before the fixture's members are destroyed, so the client still exists
    // at this point.
    void TearDown() override { platform::Director::instance().reset(); }
};

TEST_F(HttpDirectorTest, TheFrameLoopDeliversCompletions)
{
    client.attachToDirector();
    std::optional<HttpResponse> response;
    HttpRequest request = get(server.url("/hello"));
    request.onComplete = [&](const HttpResponse& r) { response = r; };
    client.send(request);
    // The shared helper is not used because it pumps the client itself and would hide a missing
    // attachment. Here only drawFrame can deliver the answer.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!response && std::chrono::steady_clock::now() < limit) {
        platform::Director::instance().drawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "GET ");
}

} // namespace
