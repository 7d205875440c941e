/*
 * Runs a small HTTP server on one background thread around a poll loop. Each connection carries
 * one request and moves through stages: its bytes are read and parsed, a Reply is chosen, the
 * delay runs out, and then the answer is written, withheld or dropped. Routes, recorded requests,
 * the observer and the stop flag are shared with the calling threads under one mutex, while the
 * connection list belongs to the serving thread. Observer and handlers are copied under the lock
 * and called after it is released, so they may call back into the server. A byte written to a pipe
 * wakes the loop for shutdown.
 */
#include "tools/testserver/TestServer.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testserver {
namespace {

using Clock = std::chrono::steady_clock;

// A request larger than this is answered 413: the server runs beside the game, not on the open net.
constexpr std::size_t MAX_REQUEST_BYTES = 32u * 1024 * 1024;

std::string lowercase(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // A trailing carriage return is removed as well as blanks, so " 12 \r" gives "12".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes in one pass: "a%2Fb+c" becomes "a/b c", since 2 * 16 + 15 = 47 is the slash. A percent
// sign without two hex digits after it is kept as it stands.
std::string formDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 413: return "Payload Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // Any other status still gets a well-formed line, for example "HTTP/1.1 418 Status".
    default: return "Status";
    }
}

std::string answerText(const Reply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    text += "Connection: close\r\n";
    // The length is that of the full body even for Cut. A body of 5 bytes is announced as 5 but
    // only 5 / 2 = 2 are sent, so the client sees the connection end too early.
    if (reply.sendLength) text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers) text += name + ": " + value + "\r\n";
    text += "\r\n";
    if (reply.ending == Reply::Ending::Cut) return text + reply.body.substr(0, reply.body.size() / 2);
    return text + reply.body;
}

// The social back end's ranking answer names the level it was asked for.
Reply rankAnswer(const Request& request) {
    nlohmann::json answer = {{"level", -1}, {"rank", nlohmann::json::array()}};
    // Parsing with exceptions off gives a discarded value for a missing or broken field. That is
    // not an object, so the level stays -1.
    const auto asked = nlohmann::json::parse(request.formValue("request").value_or(""), nullptr, false);
    if (asked.is_object() && asked.contains("level")) answer["level"] = asked["level"];
    return Reply::text(answer.dump());
}

}  // namespace

std::optional<std::string> Request::header(const std::string& name) const {
    // The colon is part of the match, so asking for "Content" does not find "Content-Length".
    const std::string wanted = lowercase(name) + ":";
    std::size_t at = 0;
    while (at < headers.size()) {
        const std::size_t end = headers.find("\r\n", at);
        const std::string line = headers.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (lowercase(line).starts_with(wanted)) return trimmed(line.substr(wanted.size()));
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return std::nullopt;
}

std::optional<std::string> Request::formValue(const std::string& name) const {
    std::size_t at = 0;
    // The bound includes body.size() so that the last pair, which has no '&' after it, is still
    // examined. In "a=1&b=2" the passes start at 0 and 4, and the next start, 8, ends the loop.
    while (at <= body.size()) {
        const std::size_t end = std::min(body.find('&', at), body.size());
        const std::string pair = body.substr(at, end - at);
        const std::size_t equals = pair.find('=');
        // Splitting comes before decoding, so an encoded "%26" or "%3D" inside a value does not
        // break the pair. Pairs without '=' are skipped, and the first match wins.
        if (equals != std::string::npos && formDecode(pair.substr(0, equals)) == name) {
            return formDecode(pair.substr(equals + 1));
        }
        at = end + 1;
    }
    return std::nullopt;
}

Reply Reply::text(std::string body, int status) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

Reply Reply::redirect(const std::string& location, int status) {
    Reply reply;
    reply.status = status;
    reply.headers.emplace_back("Location", location);
    return reply;
}

Reply Reply::drop() {
    Reply reply;
    reply.ending = Ending::Drop;
    return reply;
}

Reply Reply::hang() {
    Reply reply;
    reply.ending = Ending::Hang;
    return reply;
}

// State of one client, touched only by the serving thread. It owns its socket, so removing it from
// connections_ also closes the descriptor.
struct TestServer::Connection {
    enum class Stage { Reading, Waiting, Writing, Hanging, Closing };

    int fd = -1;
    Stage stage = Stage::Reading;
    std::string received;
    Reply reply;
    // Set by startReply, and meaningful from the Waiting stage on.
    Clock::time_point due;
    std::string out;
    // Count of bytes of out already handed to the socket, so a partial write resumes at the right
    // place.
    std::size_t sent = 0;

    ~Connection() {
        if (fd >= 0) ::close(fd);
    }
};

TestServer::TestServer(int port) {
    // Non-blocking, because acceptAll keeps accepting until the call fails and would otherwise
    // stall the loop.
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0) throw std::runtime_error(std::string("test server: socket: ") + std::strerror(errno));
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t size = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) {
        // The text is taken before close, which may change errno. The socket must be closed here
        // because the destructor does not run when a constructor throws.
        const std::string why = std::strerror(errno);
        ::close(listenFd_);
        throw std::runtime_error("test server: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + why);
    }
    // getsockname has filled in the address by now, so this is the real port even when 0 was asked
    // for.
    port_ = ntohs(address.sin_port);
    installDefaults();
    // Started last: the new thread reads the descriptors and routes at once, and installDefaults
    // writes the routes without the lock.
    thread_ = std::thread([this] { serve(); });
}

TestServer::~TestServer() {
    {
        std::lock_guard lock(mutex_);
        // Set before the wake byte, so the loop finds the flag when poll returns. Without the
        // byte, a poll with no time limit could sleep on and join would not return.
        stopping_ = true;
    }
    const char byte = 0;
    [[maybe_unused]] const auto written = ::write(wakeFds_[1], &byte, 1);
    thread_.join();
    // Needs no lock because the serving thread has ended. Clearing closes the remaining client
    // sockets, including hanging ones.
    connections_.clear();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
}

std::string TestServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

std::string TestServer::url(const std::string& path) const { return "http://" + host() + path; }

void TestServer::installDefaults() {
    for (const char* path : {REPORT, PACKAGE_COMPLETE, PUT_FRIENDS, PUT_LEVEL_SCORE}) {
        routes_[path].standing = Reply::text("ok");
    }
    // No advert settings and no package on offer: the game keeps what it has.
    routes_[AD_CONFIG].standing = Reply::text("{}");
    routes_[PACKAGE_OFFER].standing = Reply::text("{}");
    routes_[FRIENDS_MAX_LEVEL].standing = Reply::text("[]");
    routes_[RANK].handler = rankAnswer;
}

void TestServer::answer(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    Route& route = routes_[path];
    // A handler takes precedence over a standing answer, so it has to be removed for the new
    // answer to show. Queued answers are kept and still go first.
    route.handler = {};
    route.standing = std::move(reply);
}

void TestServer::queue(const std::string& path, std::vector<Reply> replies) {
    std::lock_guard lock(mutex_);
    auto& queued = routes_[path].queued;
    // Appends to what is already queued, so repeated calls add up in order.
    for (auto& reply : replies) queued.push_back(std::move(reply));
}

void TestServer::handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    // The standing answer is left in place, and an empty handler brings it back into use.
    routes_[path].handler = std::move(handler);
}

void TestServer::handleAll(Handler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

std::vector<Request> TestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Request> TestServer::requestsTo(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<Request> found;
    std::copy_if(requests_.begin(), requests_.end(), std::back_inserter(found),
                 [&](const Request& request) { return request.path == path; });
    return found;
}

bool TestServer::waitForRequests(const std::string& path, std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // The condition is checked before the first wait, so requests already recorded count and may
    // satisfy it at once. clearRequests starts the count again from zero.
    return recorded_.wait_for(lock, timeout, [&] {
        return static_cast<std::size_t>(std::count_if(requests_.begin(), requests_.end(),
                                                      [&](const Request& r) { return r.path == path; })) >= count;
    });
}

void TestServer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void TestServer::setObserver(std::function<void(const Request&)> observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void TestServer::serve() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        // Entry 0 is the listening socket, entry 1 the wake pipe, and connection i sits at i + 2.
        // The loop below relies on this layout.
        std::vector<pollfd> waits{{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        int timeoutMs = -1;
        const auto now = Clock::now();
        for (const auto& connection : connections_) {
            short events = 0;
            if (connection->stage == Connection::Stage::Reading || connection->stage == Connection::Stage::Hanging) {
                events = POLLIN;
            }
            if (connection->stage == Connection::Stage::Writing) events = POLLOUT;
            if (connection->stage == Connection::Stage::Waiting) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(connection->due - now).count();
                // Keeps the shortest remaining delay, with -1 meaning no limit yet. One is added
                // because the cast drops fractions: 0.4 ms left would become 0 and make the loop
                // spin, while 1 lets the delay run out.
                timeoutMs = static_cast<int>(std::clamp<long long>(left + 1, 0, timeoutMs < 0 ? 1 << 30 : timeoutMs));
            }
            waits.push_back({connection->fd, events, 0});
        }
        ::poll(waits.data(), waits.size(), timeoutMs);
        if (waits[0].revents & POLLIN) acceptAll();

        for (std::size_t i = 0; i < connections_.size();) {
            Connection& connection = *connections_[i];
            // Connections accepted in this pass have no entry in waits yet, so they count as
            // having no events and are polled in the next pass.
            const short revents = waits.size() > i + 2 ? waits[i + 2].revents : 0;
            bool open = true;
            // Any event leads to a read, since a hang-up or error is also reported through recv.
            if (connection.stage == Connection::Stage::Reading && revents) open = readFrom(connection);
            // Checked in the same pass as the read, so a reply without delay moves on without
            // another poll.
            if (open && connection.stage == Connection::Stage::Waiting && Clock::now() >= connection.due) {
                finishDelay(connection);
            }
            if (open && connection.stage == Connection::Stage::Writing && (revents & (POLLOUT | POLLERR | POLLHUP))) {
                open = writeTo(connection);
            }
            if (open && connection.stage == Connection::Stage::Hanging && revents) open = peerStillThere(connection);
            if (open && connection.stage != Connection::Stage::Closing) {
                ++i;
            } else {
                connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(i));
                // Both lists shrink together to keep index i + 2 matching. The index stays put
                // because the next connection has moved into this place.
                waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(i + 2));
            }
        }
    }
}

void TestServer::acceptAll() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connections_.push_back(std::move(connection));
    }
}

// False when the connection is done with (closed by the peer or refused).
bool TestServer::readFrom(Connection& connection) {
    char buffer[64 * 1024];
    const ssize_t n = ::recv(connection.fd, buffer, sizeof buffer, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return false;
    if (n > 0) connection.received.append(buffer, static_cast<std::size_t>(n));

    const std::size_t headerEnd = connection.received.find("\r\n\r\n");
    if (headerEnd == std::string::npos) {
        // Headers still incomplete: keep reading until the limit is passed, then answer 413
        // without recording the request.
        if (connection.received.size() <= MAX_REQUEST_BYTES) return true;
        connection.reply = Reply::text("request too large", 413);
        connection.stage = Connection::Stage::Writing;
        connection.out = answerText(connection.reply);
        return true;
    }
    Request request;
    const std::size_t lineEnd = connection.received.find("\r\n");
    const std::string line = connection.received.substr(0, lineEnd);
    // The length takes in the line break of the last header. With "GET / HTTP/1.1" followed by "A:
    // b", lineEnd is 14 and headerEnd 20, so 6 bytes are taken from 16.
    request.headers = connection.received.substr(lineEnd + 2, headerEnd - lineEnd);
    const std::size_t space = line.find(' ');
    request.method = line.substr(0, space);
    request.target = line.substr(space + 1, line.find(' ', space + 1) - space - 1);
    request.path = request.target.substr(0, request.target.find('?'));

    std::size_t length = 0;
    if (const auto declared = request.header("Content-Length")) {
        // A value that does not start with a number counts as 0, so the request is treated as
        // having no body.
        length = static_cast<std::size_t>(std::strtoull(declared->c_str(), nullptr, 10));
    }
    // Checked before the sum below, which a huge declared length could otherwise overflow.
    if (length > MAX_REQUEST_BYTES) {
        connection.reply = Reply::text("request too large", 413);
        connection.stage = Connection::Stage::Writing;
        connection.out = answerText(connection.reply);
        return true;
    }
    // The body is still arriving. The headers are parsed afresh on the next read, since no parse
    // state is kept between calls.
    if (connection.received.size() < headerEnd + 4 + length) return true;
    request.body = connection.received.substr(headerEnd + 4, length);
    std::function<void(const Request&)> observer;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        observer = observer_;
    }
    recorded_.notify_all();
    // Called without the lock, because the mutex is not recursive and the observer may ask the
    // server for its requests.
    if (observer) observer(request);
    connection.reply = replyFor(request);
    startReply(connection);
    return true;
}

Reply TestServer::replyFor(const Request& request) {
    // Filled under the lock and called after it, so a handler can change routes itself. A slow
    // handler holds up the other connections, though not the callers of answer or queue.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        const auto found = routes_.find(request.path);
        if (found != routes_.end()) {
            Route& route = found->second;
            if (!route.queued.empty()) {
                Reply reply = std::move(route.queued.front());
                route.queued.pop_front();
                return reply;
            }
            if (route.handler) {
                handler = route.handler;
            } else if (route.standing) {
                return *route.standing;
            }
        }
        if (!handler) handler = fallback_;
    }
    if (handler) return handler(request);
    return Reply::text("no such path", 404);
}

void TestServer::startReply(Connection& connection) {
    connection.stage = Connection::Stage::Waiting;
    // Kept in microseconds so fractions of a second survive: 0.25 becomes 250000.
    connection.due = Clock::now() + std::chrono::microseconds(static_cast<long long>(connection.reply.delaySeconds * 1e6));
}

// Decides the ending once the delay is over, so a drop or a hang can be delayed too.
void TestServer::finishDelay(Connection& connection) {
    switch (connection.reply.ending) {
    case Reply::Ending::Drop:
        connection.stage = Connection::Stage::Closing;
        return;
    case Reply::Ending::Hang:
        connection.stage = Connection::Stage::Hanging;
        return;
    case Reply::Ending::Answer:
    case Reply::Ending::Cut:
        connection.out = answerText(connection.reply);
        connection.stage = Connection::Stage::Writing;
        return;
    }
}

// A hanging answer ends when the client gives up.
bool TestServer::peerStillThere(Connection& connection) {
    char buffer[4096];
    const ssize_t n = ::recv(connection.fd, buffer, sizeof buffer, 0);
    // Bytes that still arrive are thrown away. A result of 0 means the client has closed, and the
    // loop then removes the connection.
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EINTR));
}

bool TestServer::writeTo(Connection& connection) {
    while (connection.sent < connection.out.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return, where SIGPIPE
        // would by default end the process.
        const ssize_t n = ::send(connection.fd, connection.out.data() + connection.sent,
                                 connection.out.size() - connection.sent, MSG_NOSIGNAL);
        // The socket cannot take more now, so the connection stays in Writing until poll reports
        // it again.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
        if (n <= 0) return false;
        connection.sent += static_cast<std::size_t>(n);
    }
    ::shutdown(connection.fd, SHUT_WR);
    // False here means finished, not failed: in both cases the loop removes the connection, which
    // closes it.
    return false;
}

}  // namespace testserver
