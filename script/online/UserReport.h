#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Usage and error reports to the log server. A report that cannot be sent (no network, or the
// request fails) joins the cached list "LogCache" of the player data.
class UserReport {
public:
    static constexpr const char* APP_ID = "vemko";
    static constexpr const char* REPORT_PATH = "/report";

    // One "error" event with the message and stack (both Base64) and the running scene.
    static void reportError(const std::string& message, const std::string& stack);

    // The install's report id, made and stored on first need.
    static std::string installId();
    // The common fields of every event.
    static nlohmann::json makeEvent(const std::string& name);
    // Sends the event, or caches it when there is no network or the request fails.
    static void send(const nlohmann::json& event);
    // "info=" and the event's JSON text, form-encoded so Base64's "+" and "/" arrive intact.
    static std::string requestBody(const nlohmann::json& event);
};
