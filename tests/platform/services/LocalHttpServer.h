/*
 * Accepts connections on a loopback socket and answers one request on each with whatever the
 * handler returns. The acceptor thread polls the listening socket and starts a worker per
 * connection, which reads the request, records it, calls the handler, sends the reply and closes.
 * Handlers run on worker threads without the mutex held, so several may run at once and must guard
 * their own shared state. The destructor raises a stop flag that the loops check between short
 * polls, then joins the threads.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A tiny HTTP/1.1 server on 127.0.0.1 (a free port), one thread per connection, for client tests.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        // Begins with the request line, and each line keeps its CRLF.
        std::string headers; // raw header lines
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        bool sendLength = true; // without it the body ends when the connection closes
        bool hang = false;      // read the request, then never answer
        std::string location;   // sent as a Location header when set
    };
    using Handler = std::function<Reply(const Request&)>;

    // Port 0 lets the system pick a free port, and getsockname reads back which one it was. The
    // socket is set to listen before the acceptor starts, and the port is known by then, so url()
    // can be used as soon as the constructor returns.
    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler))
    {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        ::listen(listenFd_, 16);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    // The flag is set under the mutex so that a hanging worker cannot miss the wake-up between its
    // check and its wait. acceptor_ is joined before workers_ is walked, because its thread
    // appends there. A handler that does not return keeps this waiting.
    ~LocalHttpServer()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        acceptor_.join();
        for (auto& worker : workers_) {
            worker.join();
        }
        ::close(listenFd_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    std::vector<Request> requests() const
    {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void acceptLoop()
    {
        while (!stopped()) {
            pollfd p{listenFd_, POLLIN, 0};
            // The 20 ms timeout brings the loop back to the stop flag when no client connects.
            if (::poll(&p, 1, 20) > 0) {
                const int fd = ::accept(listenFd_, nullptr, nullptr);
                if (fd >= 0) {
                    workers_.emplace_back([this, fd] { serve(fd); });
                }
            }
        }
    }

    bool stopped() const
    {
        std::lock_guard lock(mutex_);
        return stopping_;
    }

    // Reads until the headers and the announced body are in, or the server stops.
    bool readRequest(int fd, Request& request)
    {
        std::string data;
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        while (!stopped()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // The client closed or failed before the request was complete: nothing is recorded and
            // no reply is sent.
            if (n <= 0) {
                return false;
            }
            data.append(buffer, static_cast<std::size_t>(n));
            // Searches all the data so far, since the blank line may arrive split over two reads.
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                request.headers = data.substr(0, headerEnd + 2);
                // Lowercasing keeps the length, so a position found in the copy fits the text
                // itself; 15 is the length of the searched name with its colon.
                const std::size_t at = lowercase(request.headers).find("content-length:");
                length = at == std::string::npos ? 0 : std::stoul(request.headers.substr(at + 15));
            }
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) {
                const std::size_t space = request.headers.find(' ');
                request.method = request.headers.substr(0, space);
                // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so 7 - 4 - 1 = 2 characters
                // are taken: "/a".
                request.path = request.headers.substr(space + 1, request.headers.find(' ', space + 1) - space - 1);
                request.body = data.substr(headerEnd + 4, length);
                return true;
            }
        }
        return false;
    }

    void serve(int fd)
    {
        Request request;
        if (readRequest(fd, request)) {
            {
                std::lock_guard lock(mutex_);
                // Recorded before the handler runs, so a client that has its reply will find the
                // request in requests().
                requests_.push_back(request);
            }
            const Reply reply = handler_(request);
            if (reply.hang) {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_; });
            } else {
                std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n";
                if (reply.sendLength) {
                    text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
                }
                if (!reply.location.empty()) {
                    text += "Location: " + reply.location + "\r\n";
                }
                text += "X-Test: yes\r\n\r\n" + reply.body;
                sendAll(fd, text);
            }
        }
        ::close(fd);
    }

    static void sendAll(int fd, const std::string& text)
    {
        for (std::size_t done = 0; done < text.size();) {
            // send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error return instead of a SIGPIPE, which would end the test
            // process.
            const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
            if (n <= 0) {
                return;
            }
            done += static_cast<std::size_t>(n);
        }
    }

    static std::string lowercase(std::string text)
    {
        for (char& c : text) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    }

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    // Guards stopping_ and requests_. workers_ needs no lock: only the acceptor thread touches it
    // until that thread is joined.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<Request> requests_;
};
