#pragma once

#include "platform/services/HttpRequest.h"
#include "platform/services/HttpResponse.h"

#include <functional>
#include <memory>

namespace platform {

// Asynchronous HTTP over one libcurl multi handle. Nothing runs in the background: pump() (once a
// frame, in the Director's network phase) moves the transfers on and delivers every progress and
// completion callback on the calling thread, through runGuarded. A request refused before sending
// (bad URL scheme, a header with CR or LF) completes on the next pump with failure code 0.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& instance();

    HttpRequestId send(HttpRequest request);
    // Drops the request; its callbacks never run. False when it is not pending.
    bool cancel(HttpRequestId id);
    void pump();
    bool hasPending() const;

    // Installs pump() as the Director's network phase hook (for the shared instance).
    void attachToDirector();

    // Asked when a transfer fails, to tell "no network" (-1) from other failures (0).
    // Default: connected.
    void setNetworkConnectedProbe(std::function<bool()> probe);

    // Sends the request and waits for the whole exchange on the calling thread. The request's
    // callbacks are not used.
    HttpResponse performBlocking(const HttpRequest& request);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
