#include "script/online/ServerUrl.h"

#include "script/shell/GameConfig.h"

namespace {

ServerUrl::HostLookup& lookup() {
    static ServerUrl::HostLookup hosts;
    return hosts;
}

}  // namespace

std::optional<std::string> ServerUrl::forPath(const std::string& server, const std::string& path) {
    const auto host = lookup() ? lookup()(server) : GameConfig::instance().getServer(server);
    if (!host || host->empty()) {
        return std::nullopt;
    }
    const bool hasScheme = host->starts_with("http://") || host->starts_with("https://");
    return (hasScheme ? *host : "http://" + *host) + path;
}

void ServerUrl::setHostLookup(HostLookup hosts) { lookup() = std::move(hosts); }
