#pragma once

#include <functional>
#include <optional>
#include <string>

// Where a request to one of the configured servers goes.
class ServerUrl {
public:
    // "http://" + the server's host + path; a host that already names its scheme is kept. Nothing
    // when no host is named.
    static std::optional<std::string> forPath(const std::string& server, const std::string& path);

    // Names the servers' hosts instead of the tuning file (tests point them at a local server);
    // none goes back to the tuning file.
    using HostLookup = std::function<std::optional<std::string>(const std::string& server)>;
    static void setHostLookup(HostLookup lookup);
};
