#pragma once

#include <optional>
#include <string>

// Where a request to one of the configured servers goes.
class ServerUrl {
public:
    // "http://" + the tuning's host for the server + path; a host that already names its scheme
    // is kept. Nothing when the tuning names no host.
    static std::optional<std::string> forPath(const std::string& server, const std::string& path);
};
