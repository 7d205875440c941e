/*
 * Gives HTTP tests a real server on the loopback address with fixed answers and a record of what
 * was sent. The constructor opens the socket and starts a thread on serve, which takes one client
 * at a time, lets answer read, store and reply, and then closes the connection. The mutex guards
 * the stored requests, and the atomic `stop_` tells the thread to end.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A one-thread HTTP server on 127.0.0.1 for the tests. The path picks the answer: "/status/N"
// answers N with an empty body, "/slow" waits two seconds, anything else answers 200 "ok".
// Every request's raw text is kept.
class LocalHttpServer {
public:
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the system picks a free one, and getsockname reads back which. The
        // thread starts last because serve needs the listening socket.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        // An idle server notices the flag within one 20 ms poll. The socket is closed only after
        // the join, as the thread uses it until then.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    std::vector<std::string> requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd wait{listener_, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0) {
                continue;
            }
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client >= 0) {
                answer(client);
                ::close(client);
            }
        }
    }

    void answer(int client) {
        std::string request;
        char buffer[4096];
        // TCP may deliver a request in pieces, so reading goes on until the headers have ended and
        // the announced body is there. bodyComplete counts from the blank line, so that has to be
        // found first.
        while (request.find("\r\n\r\n") == std::string::npos || !bodyComplete(request)) {
            const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) {
                break;
            }
            request.append(buffer, static_cast<std::size_t>(count));
        }
        {
            // Stored before the reply goes out, so a test that has its answer will find the
            // request. The block ends the lock before the slow path can wait.
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        // The text between the first two spaces: "GET /status/404 HTTP/1.1" gives "/status/404".
        const std::string path = request.substr(request.find(' ') + 1, request.find(' ', request.find(' ') + 1) - request.find(' ') - 1);
        std::string status = "200 OK";
        std::string body = "ok";
        if (path.starts_with("/status/")) {
            status = path.substr(8) + " Status";
            body.clear();
        } else if (path == "/slow") {
            // 100 waits of 20 ms make the two seconds, in slices so that `stop_` can cut them
            // short.
            for (int i = 0; i < 100 && !stop_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        const std::string response = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + body;
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
    }

    // Without a Content-Length among the headers the body counts as complete. If the headers end
    // at 100 and the length is 5, the request is complete at 100 + 4 + 5 = 109 bytes.
    static bool bodyComplete(const std::string& request) {
        const auto headerEnd = request.find("\r\n\r\n");
        const auto lengthAt = request.find("Content-Length: ");
        if (lengthAt == std::string::npos || lengthAt > headerEnd) {
            return true;
        }
        const std::size_t length = std::stoul(request.substr(lengthAt + 16));
        return request.size() >= headerEnd + 4 + length;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
};
