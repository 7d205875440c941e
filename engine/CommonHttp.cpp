/*
 * Builds platform HTTP requests from plain arguments and sorts their outcomes for the caller's
 * callbacks. postData hands its request to the client and returns, and the outcome later reaches
 * either the success or the failure callback. postData2 instead waits for the exchange and calls
 * back before it returns. Both copy the shared timeouts into the request while building it.
 */
#include "engine/CommonHttp.h"

#include "engine/CommonHost.h"
#include "platform/services/HttpClient.h"

namespace Common {

namespace {

// An HTTP error status passes through unchanged, so 404 gives 404. Otherwise the network setting
// decides, and an unknown setting counts as no network, giving -1.
int failureCode(const platform::HttpResponse& response) {
    if (response.status >= 400) {
        return static_cast<int>(response.status);
    }
    return isNetworkConnect() == true ? 0 : -1;
}

} // namespace

void postData(const std::string& url, const std::optional<std::string>& data, const HttpHeaders& header,
              HttpSuccess successCallback, HttpFailure failCallback, HttpProgress progressCallback,
              bool notReadResponse, std::uint64_t maxResponseBytes) {
    platform::HttpRequest request;
    request.url = url;
    // Presence decides the method, not length: an empty but present body is still a POST.
    request.method = data ? platform::HttpRequest::Method::Post : platform::HttpRequest::Method::Get;
    request.body = data;
    request.connectTimeout = CONNECTTIMEOUT;
    request.totalTimeout = READTIMEOUT;
    request.maxResponseBytes = maxResponseBytes;
    // The client itself refuses a header holding CR or LF: the request then fails with 0.
    request.headers = header;
    if (progressCallback) {
        request.onProgress = [progressCallback, url](double total, double received) {
            progressCallback(total, received, url);
        };
    }
    // The callbacks are captured by value because they run after this function's parameters are
    // gone.
    request.onComplete = [successCallback, failCallback, notReadResponse](const platform::HttpResponse& response) {
        // Status alone picks the branch: 302 is a success here, while 0 and 400 go to the failure
        // callback.
        if (response.status > 0 && response.status < 400) {
            if (successCallback) {
                successCallback(response.status, response.headers,
                                notReadResponse ? std::nullopt : std::optional<std::string>(response.body));
            }
            return;
        }
        if (failCallback) {
            failCallback(failureCode(response));
        }
    };
    platform::HttpClient::instance().send(std::move(request));
}

void setNetworkTimeout(double connectSeconds, double readSeconds) {
    CONNECTTIMEOUT = connectSeconds;
    READTIMEOUT = readSeconds;
}

void postData2(const std::string& url, const std::string& data, const std::function<void(const std::string&)>& callback,
               std::uint64_t maxResponseBytes) {
    platform::HttpRequest request;
    request.method = platform::HttpRequest::Method::Post;
    request.url = url;
    request.body = data;
    request.headers = {{"content-type", "text/plain"}, {"content-length", std::to_string(data.size())}};
    request.connectTimeout = CONNECTTIMEOUT;
    request.totalTimeout = READTIMEOUT;
    request.maxResponseBytes = maxResponseBytes;
    const auto response = platform::HttpClient::instance().performBlocking(request);
    if (callback) {
        // The callback runs even after a failure, and it cannot tell that from an answer with an
        // empty body.
        callback(response.ok ? response.body : std::string());
    }
}

} // namespace Common
