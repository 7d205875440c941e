#pragma once

#include <cstdint>
#include <string>

namespace platform {

using HttpRequestId = std::uint64_t;

// Outcome of one request, handed to its completion callback.
struct HttpResponse {
    HttpRequestId id = 0;
    std::string url;
    bool ok = false;        // an answer with status < 400 (and, when saving, the file is in place)
    long status = 0;        // the server's status; 0 when there was no answer
    int failureCode = 0;    // when !ok: -1 no network, 0 other transport failure, else status (>= 400)
    std::string headers;    // response header lines as received
    std::string body;       // empty when the body was saved to a file
    std::string error;      // transport failure text; empty otherwise
};

} // namespace platform
