/*
 * Carries one HTTP request from checking to its final response. prepare() validates it and sets up
 * the curl handle; while curl runs, the static callbacks receive this object and gather headers,
 * body and progress in it; finish() turns the gathered state into a response. A body meant for a
 * file goes to a temporary file, which gets its final name only after success and is removed
 * otherwise. Call prepare() first and finish() once, since finish() moves the headers and body
 * out.
 */
#include "platform/services/HttpTransfer.h"

#include "platform/services/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

bool startsWithNoCase(const std::string& text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

bool hasControlOrSpace(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

bool hasLineBreakOrNul(std::string_view text)
{
    // The length is spelled out because a view built from the literal alone would stop at the NUL
    // and leave it out of the search.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequestId id, HttpRequest request) : id_(id), request_(std::move(request)) {}

// Removes a partial download when a transfer is dropped midway. The handle goes before the header
// list, which curl uses without copying.
HttpTransfer::~HttpTransfer()
{
    discardTempFile();
    if (easy_) {
        curl_easy_cleanup(easy_);
    }
    curl_slist_free_all(headerList_);
}

// False means refusal_ holds the reason. The handle must exist before setMethod(), whose form
// encoding uses it.
bool HttpTransfer::prepare()
{
    if (!checkRequest()) {
        return false;
    }
    easy_ = curl_easy_init();
    if (!easy_) {
        return refuse("cannot create a transfer");
    }
    // Opened before anything is sent, so a target that cannot be written costs no network traffic.
    if (request_.saveToFile && !openTempFile()) {
        return refuse("cannot write " + *request_.saveToFile);
    }
    setOptions();
    setMethod();
    return setHeaders();
}

bool HttpTransfer::refuse(std::string reason)
{
    refusal_ = std::move(reason);
    return false;
}

bool HttpTransfer::checkRequest()
{
    const std::string& url = request_.url;
    if (!(startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) || hasControlOrSpace(url)) {
        return refuse("only http and https URLs are sent: " + url);
    }
    for (const auto& [name, value] : request_.headers) {
        // ':' and ';' are refused because curl gives them a meaning of their own in a header line.
        if (name.empty() || hasControlOrSpace(name) || name.find_first_of(":;") != std::string::npos) {
            return refuse("bad header name: " + name);
        }
        // A line break would end this header and let the rest of the value pass as another one.
        if (hasLineBreakOrNul(value)) {
            return refuse("header value with a line break: " + name);
        }
    }
    return true;
}

bool HttpTransfer::openTempFile()
{
    tempPath_ = *request_.saveToFile + ".part-XXXXXX";
    tempFd_ = ::mkstemp(tempPath_.data());
    if (tempFd_ < 0) {
        // Cleared so that discardTempFile() does not try to delete a file that was never made.
        tempPath_.clear();
        return false;
    }
    return true;
}

void HttpTransfer::setOptions()
{
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Server-given URLs (content packages) must not reach local files or other protocols.
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data());
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::onWrite);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::onHeader);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    // Progress reporting is off by default in curl; without this onProgress() would not be called.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::onProgress);
    curl_easy_setopt(easy_, CURLOPT_XFERINFODATA, this);
    // Seconds become whole milliseconds, so 2.5 gives 2500.
    if (request_.connectTimeout > 0) {
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout * 1000));
    }
    if (request_.totalTimeout > 0) {
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.totalTimeout * 1000));
    }
    if (request_.maxResponseBytes) {
        // Lets curl stop early when the server announces too large a size. An answer without an
        // announced size is caught by the count in onWrite().
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(*request_.maxResponseBytes));
    }
}

void HttpTransfer::setMethod()
{
    if (request_.method == HttpRequest::Method::Get) {
        curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L);
        return;
    }
    // Form fields take precedence over a raw body when both are set; with neither, an empty body
    // is posted.
    const std::string body = request_.formFields.empty() ? request_.body.value_or("") : encodedForm();
    curl_easy_setopt(easy_, CURLOPT_POST, 1L);
    // The size must be set before the copy: curl then copies exactly that many bytes, NULs
    // included, instead of stopping at the first one. The local string may go away afterwards.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

// Names and values are escaped separately, so separators inside them stay data: "a b" with "1&2"
// becomes "a%20b=1%262".
std::string HttpTransfer::encodedForm() const
{
    std::string form;
    for (const auto& [name, value] : request_.formFields) {
        char* n = curl_easy_escape(easy_, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(easy_, value.data(), static_cast<int>(value.size()));
        if (!form.empty()) {
            form += '&';
        }
        form += std::string(n ? n : "") + "=" + (v ? v : "");
        curl_free(n);
        curl_free(v);
    }
    return form;
}

bool HttpTransfer::setHeaders()
{
    // curl reads "name:" as "drop this header"; "name;" sends it with an empty value.
    std::vector<std::string> lines;
    for (const auto& [name, value] : request_.headers) {
        lines.push_back(value.empty() ? name + ";" : name + ":" + value);
    }
    // Removes the Expect header curl may add to larger POSTs, which would make it wait for the
    // server's go-ahead before sending the body.
    lines.push_back("Expect:");
    for (const auto& line : lines) {
        // On failure the old list remains in headerList_, where the destructor frees it.
        curl_slist* grown = curl_slist_append(headerList_, line.c_str());
        if (!grown) {
            return refuse("out of memory");
        }
        headerList_ = grown;
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
    return true;
}

// Returning fewer bytes than given makes curl abort with a general write error; the flags set here
// let finish() name the real cause.
std::size_t HttpTransfer::onWrite(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& t = *static_cast<HttpTransfer*>(self);
    const std::size_t n = size * count;
    // Tested before anything is stored. With a limit of 10 and 8 received, a chunk of 2 is taken
    // and a chunk of 3 ends the transfer.
    if (t.request_.maxResponseBytes && t.received_ + n > *t.request_.maxResponseBytes) {
        t.tooLarge_ = true;
        return 0;
    }
    t.received_ += n;
    if (t.tempFd_ < 0) {
        t.body_.append(data, n);
        return n;
    }
    for (std::size_t done = 0; done < n;) {
        const ssize_t w = ::write(t.tempFd_, data + done, n - done);
        if (w <= 0) {
            t.writeFailed_ = true;
            return 0;
        }
        done += static_cast<std::size_t>(w);
    }
    return n;
}

std::size_t HttpTransfer::onHeader(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& t = *static_cast<HttpTransfer*>(self);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        t.headers_.clear(); // a redirect or 100 answer came first: keep only the final headers
    }
    t.headers_.append(line);
    return line.size();
}

// Runs inside curl's step, so it only notes the newest numbers; several changes within one step
// reach the caller as one. A non-zero return would abort the transfer.
int HttpTransfer::onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t)
{
    auto& t = *static_cast<HttpTransfer*>(self);
    if (total != t.total_ || now != t.now_) {
        t.total_ = total;
        t.now_ = now;
        t.progressChanged_ = true;
    }
    return 0;
}

std::optional<std::pair<double, double>> HttpTransfer::takeProgress()
{
    if (!progressChanged_) {
        return std::nullopt;
    }
    progressChanged_ = false;
    return std::make_pair(static_cast<double>(total_), static_cast<double>(now_));
}

// Leaves ok false and status 0. finish() also starts its successful response from this.
HttpResponse HttpTransfer::failure(std::string error, int code) const
{
    HttpResponse response;
    response.id = id_;
    response.url = request_.url;
    response.failureCode = code;
    response.error = std::move(error);
    return response;
}

HttpResponse HttpTransfer::finish(CURLcode code, const std::function<bool()>& isConnected)
{
    if (!refusal_.empty()) {
        return failure(refusal_, 0);
    }
    // The object's own flags are examined before the code, which for both would just say that
    // writing failed.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        discardTempFile();
        return failure("response larger than the limit", 0);
    }
    if (writeFailed_) {
        discardTempFile();
        return failure("cannot write " + *request_.saveToFile, 0);
    }
    if (code != CURLE_OK) {
        discardTempFile();
        // curl does not fill the buffer for every error, so the general text for the code stands
        // in.
        const std::string detail = errorBuffer_[0] ? errorBuffer_.data() : curl_easy_strerror(code);
        return failure(detail, isConnected() ? 0 : -1);
    }
    HttpResponse response = failure("", 0);
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
    response.headers = std::move(headers_);
    response.body = std::move(body_);
    // An error page kept in memory stays in the body, so a 404 can still be read. When saving, it
    // went to the temporary file and is dropped with it.
    if (response.status >= 400) {
        discardTempFile();
        response.failureCode = static_cast<int>(response.status);
        return response;
    }
    // If saving fails, the status and headers stay: a 200 then comes back with ok false and
    // failureCode 0.
    if (request_.saveToFile && !commitTempFile()) {
        response.error = "cannot save " + *request_.saveToFile;
        return response;
    }
    response.ok = true;
    return response;
}

bool HttpTransfer::commitTempFile()
{
    const bool synced = ::fsync(tempFd_) == 0;
    const bool closed = ::close(tempFd_) == 0;
    // Reset even if close() failed, so discardTempFile() does not close the number again when it
    // may already belong to another file.
    tempFd_ = -1;
    if (synced && closed && FileUtils::renameFile(tempPath_, *request_.saveToFile)) {
        tempPath_.clear();
        return true;
    }
    discardTempFile();
    return false;
}

// Can be called repeatedly: each part is reset once released, so the destructor finds nothing left
// to do after finish() has cleaned up.
void HttpTransfer::discardTempFile()
{
    if (tempFd_ >= 0) {
        ::close(tempFd_);
        tempFd_ = -1;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

} // namespace platform
