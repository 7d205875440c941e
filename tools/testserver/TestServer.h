#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testserver {

// One request as it arrived.
struct Request {
    std::string method;
    std::string target;   // path and query as sent
    std::string path;     // without the query
    std::string headers;  // raw header lines after the request line
    std::string body;

    // The first header of that name (any case), without surrounding blanks.
    std::optional<std::string> header(const std::string& name) const;
    // A value of a form body ("a=1&b=2"), decoded ('+' is a blank, "%XX" a byte).
    std::optional<std::string> formValue(const std::string& name) const;
};

// What the server does with one request.
struct Reply {
    enum class Ending {
        Answer,  // the whole answer, then the connection closes
        Drop,    // close the connection without answering
        Hang,    // keep the connection open, never answer (until the server stops)
        Cut,     // announce the whole body, send half of it, close
    };

    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    double delaySeconds = 0;  // wait this long before the ending takes effect
    Ending ending = Ending::Answer;
    bool sendLength = true;   // without a length the body ends where the connection closes

    static Reply text(std::string body, int status = 200);
    static Reply redirect(const std::string& location, int status = 302);
    static Reply drop();
    static Reply hang();
};

using Handler = std::function<Reply(const Request&)>;

// An HTTP/1.1 server on 127.0.0.1 for tests and for running beside the game by hand. It speaks the
// paths of the game's three servers with plain default answers; a test replaces any of them with a
// standing answer, a queue of one-shot answers or a handler, and reads back every request with its
// body. One background thread serves every connection, so delayed and hanging answers never hold
// up the others. Handlers run on that thread.
class TestServer {
public:
    // The log server's, the strategy server's and the app server's paths.
    static constexpr const char* REPORT = "/report";
    static constexpr const char* AD_CONFIG = "/getadconf";
    static constexpr const char* PACKAGE_OFFER = "/getlevelstracy";
    static constexpr const char* PACKAGE_COMPLETE = "/levelupdatecomplete";
    static constexpr const char* PUT_FRIENDS = "/putfriends";
    static constexpr const char* FRIENDS_MAX_LEVEL = "/getfriendsmaxlevel";
    static constexpr const char* PUT_LEVEL_SCORE = "/putlevelscore";
    static constexpr const char* RANK = "/getrank";

    // Port 0 picks a free one. Throws std::runtime_error when it cannot listen.
    explicit TestServer(int port = 0);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return port_; }
    // "127.0.0.1:port", the form a tuning host name takes.
    std::string host() const;
    std::string url(const std::string& path) const;

    // What a path answers. A queued one-shot answer goes first, then the path's handler, then its
    // standing answer, then the fallback handler; anything else is 404.
    void answer(const std::string& path, Reply reply);
    void queue(const std::string& path, std::vector<Reply> replies);
    void handle(const std::string& path, Handler handler);
    void handleAll(Handler handler);

    std::vector<Request> requests() const;
    std::vector<Request> requestsTo(const std::string& path) const;
    // Waits until that many requests reached the path; false on time-out.
    bool waitForRequests(const std::string& path, std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    void clearRequests();

    // Called with every request as it is recorded (for the command line's log).
    void setObserver(std::function<void(const Request&)> observer);

private:
    struct Connection;
    struct Route {
        std::deque<Reply> queued;
        Handler handler;
        std::optional<Reply> standing;
    };

    void installDefaults();
    void serve();
    void acceptAll();
    bool readFrom(Connection& connection);
    void startReply(Connection& connection);
    Reply replyFor(const Request& request);
    void finishDelay(Connection& connection);
    bool writeTo(Connection& connection);
    static bool peerStillThere(Connection& connection);

    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable recorded_;
    std::map<std::string, Route> routes_;
    Handler fallback_;
    std::function<void(const Request&)> observer_;
    std::vector<Request> requests_;
    std::vector<std::unique_ptr<Connection>> connections_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace testserver
