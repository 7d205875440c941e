#pragma once

#include "platform/services/HttpResponse.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;                                             // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;    // sent as "name:value", in order
    std::optional<std::string> body;                             // raw POST body, sent exactly
    std::vector<std::pair<std::string, std::string>> formFields; // POST as form fields when set
    double connectTimeout = 0;   // seconds; 0 keeps the library default
    double totalTimeout = 0;     // seconds; 0 means none
    std::optional<std::string> saveToFile;     // stream the body to this path instead of memory
    std::optional<std::uint64_t> maxResponseBytes;

    std::function<void(double total, double received)> onProgress;
    std::function<void(const HttpResponse&)> onComplete;         // exactly once, unless cancelled
};

} // namespace platform
