#pragma once

#include <nlohmann/json.hpp>

#include <optional>

// The full-screen advert policy, fetched from the strategy server.
class AdUtil {
public:
    static constexpr double MIN_REQUEST_GAP_SECONDS = 60;
    static constexpr const char* CONFIG_PATH = "/getadconf";

    // Nothing without a network or within a minute of the previous request; else asks the server
    // and keeps an HTTP 200 answer that decodes as JSON. Every failure is ignored.
    static void requestConfiguration();

    static const std::optional<nlohmann::json>& policy();
};
