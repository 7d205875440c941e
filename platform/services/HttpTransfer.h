#pragma once

#include "platform/services/HttpRequest.h"
#include "platform/services/HttpResponse.h"

#include <curl/curl.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// One request on its own curl easy handle: checks and options, the received data, and the response
// built once the exchange ended. Used by HttpClient only.
class HttpTransfer {
public:
    HttpTransfer(HttpRequestId id, HttpRequest request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Checks the request and sets the handle up. False when the request is refused.
    bool prepare();

    CURL* easy() const { return easy_; }
    HttpRequestId id() const { return id_; }
    const HttpRequest& request() const { return request_; }

    // (total, received) when it changed since the last call.
    std::optional<std::pair<double, double>> takeProgress();

    void setResult(CURLcode code) { result_ = code; }
    CURLcode result() const { return result_; }

    // Builds the response; asks isConnected only for a transport failure.
    HttpResponse finish(CURLcode code, const std::function<bool()>& isConnected);

private:
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self);
    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    bool refuse(std::string reason);
    bool checkRequest();
    bool openTempFile();
    void setOptions();
    void setMethod();
    bool setHeaders();
    std::string encodedForm() const;
    bool commitTempFile();
    void discardTempFile();
    HttpResponse failure(std::string error, int code) const;

    HttpRequestId id_;
    HttpRequest request_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    CURLcode result_ = CURLE_OK;
    std::string refusal_;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};

    std::string body_;
    std::string headers_;
    std::uint64_t received_ = 0;
    bool tooLarge_ = false;
    bool writeFailed_ = false;

    std::string tempPath_;
    int tempFd_ = -1;

    curl_off_t total_ = 0;
    curl_off_t now_ = 0;
    bool progressChanged_ = false;
};

} // namespace platform
