#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>

// What a form post ended with: "completed" when the server answered (any status), else the name
// of the failure.
struct FormPostAnswer {
    static constexpr const char* COMPLETED = "completed";

    std::string event;
    long status = 0;
    std::string body;

    bool isOk() const { return event == COMPLETED && status == 200; }
};

// The online services' form post: an HTTP POST with one form value "request" holding the
// request's JSON text. No time-out is set, so the HTTP client's defaults apply; an answer longer
// than the cap is a failure, so no server can make the game hold an unbounded body.
class FormPost {
public:
    static constexpr std::size_t DEFAULT_MAX_ANSWER_BYTES = 256 * 1024;

    using Callback = std::function<void(const FormPostAnswer& answer)>;

    static void send(const std::string& url, const nlohmann::json& request, Callback callback,
                     std::size_t maxAnswerBytes = DEFAULT_MAX_ANSWER_BYTES);
};
