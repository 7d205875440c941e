#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// HTTP requests of the utility hub. Outcomes arrive on later frames, on the game thread.
namespace Common {

// Seconds; every request takes the values they hold when it is made.
inline double CONNECTTIMEOUT = 5;
inline double READTIMEOUT = 10;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;
// Status below 400, the response header lines, the body (nothing when not read).
using HttpSuccess = std::function<void(long status, const std::string& headers, const std::optional<std::string>& body)>;
// -1 failed without network, 0 failed otherwise, else the HTTP status (>= 400).
using HttpFailure = std::function<void(int code)>;
using HttpProgress = std::function<void(double total, double received, const std::string& url)>;

// Largest answer a request takes unless its caller gives a cap of its own fitting its use.
inline constexpr std::uint64_t DEFAULT_MAX_RESPONSE_BYTES = 1024 * 1024;

// POST of exactly the body when one is given, else GET. Header lines are sent as "name:value" in
// order; a header holding CR or LF is refused and the request fails with 0. An answer longer than
// maxResponseBytes is cut off and the request fails with 0.
void postData(const std::string& url, const std::optional<std::string>& data, const HttpHeaders& header,
              HttpSuccess successCallback = {}, HttpFailure failCallback = {}, HttpProgress progressCallback = {},
              bool notReadResponse = false, std::uint64_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES);

void setNetworkTimeout(double connectSeconds, double readSeconds);

// Blocking POST of the text as text/plain; the callback gets the body ("" when the exchange failed or
// the answer was longer than maxResponseBytes).
void postData2(const std::string& url, const std::string& data, const std::function<void(const std::string&)>& callback,
               std::uint64_t maxResponseBytes = DEFAULT_MAX_RESPONSE_BYTES);

} // namespace Common
