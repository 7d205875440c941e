#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The strategy server's answer to the package offer request, as far as the game reads it.
struct PackageOffer {
    static constexpr std::size_t MAX_URL_LENGTH = 2048;

    bool isAvailable = false;
    std::optional<std::string> md5;  // as sent
    std::optional<std::string> url;
    bool compressed = false;
    nlohmann::json stracy;           // which offer this is; sent back when it is installed

    // Nothing when the body is not a JSON object. A member of the wrong type, or a URL longer than
    // the limit, counts as absent.
    static std::optional<PackageOffer> read(std::string_view body);

    // Not available, with a digest: the server takes its package back.
    bool isWithdrawal() const { return !isAvailable && md5.has_value(); }
    // The digest as 32 lower-case hexadecimal digits; nothing when it is not 32 hex digits.
    std::optional<std::string> digest() const;
    // Whether the URL is an http or https one.
    bool hasWebUrl() const;
};
