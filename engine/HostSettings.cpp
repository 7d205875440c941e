#include "engine/HostSettings.h"

#include "platform/services/FileUtils.h"
#include "platform/services/Json.h"

#include <unistd.h>
#include <sys/syscall.h>

#include <cstdlib>
#include <filesystem>

HostSettings& HostSettings::instance() {
    static HostSettings settings;
    return settings;
}

std::optional<std::string> HostSettings::defaultFilePath() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return std::string(config) + "/vemko/host.json";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.config/vemko/host.json";
    }
    return std::nullopt;
}

bool HostSettings::loadFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return true;
    }
    const auto text = platform::FileUtils::readRegularFile(path, kMaxFileBytes);
    const auto document = text ? platform::parseJson(*text) : std::nullopt;
    if (!document || !document->is_object()) {
        return false;
    }
    const auto read = [&](const char* key, bool& field) {
        if (const auto found = document->find(key); found != document->end() && found->is_boolean()) {
            field = found->get<bool>();
        }
    };
    read("network", networkConnected);
    read("billing", billingSupported);
    read("encryptSave", encryptSave);
    return true;
}

bool HostSettings::isHostFlag(const std::string& argument) {
    return argument == "--network" || argument == "--billing" || argument == "--encrypt-save";
}

std::vector<std::pair<std::string, std::string>> HostSettings::flagHelp() {
    return {{"--network on|off", "whether the network counts as connected (default on)"},
            {"--billing on|off", "whether store billing is offered (default off)"},
            {"--encrypt-save on|off", "whether the save file is enciphered (default on)"}};
}

bool HostSettings::applyArguments(const std::vector<std::string>& arguments, std::string* error) {
    const std::pair<const char*, bool HostSettings::*> flags[] = {{"--network", &HostSettings::networkConnected},
                                                                  {"--billing", &HostSettings::billingSupported},
                                                                  {"--encrypt-save", &HostSettings::encryptSave}};
    HostSettings changed = *this;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        for (const auto& [flag, field] : flags) {
            if (arguments[i] != flag) {
                continue;
            }
            const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
            if (value != "on" && value != "off") {
                if (error) {
                    *error = std::string(flag) + " needs on or off";
                }
                return false;
            }
            changed.*field = value == "on";
            ++i;
            break;
        }
    }
    *this = changed;
    return true;
}

bool isPlayerNetworkConnected() { return HostSettings::instance().networkConnected; }
bool isPlayerBillingSupport() { return HostSettings::instance().billingSupported; }
bool isPlayerEncryptData() { return HostSettings::instance().encryptSave; }
long getThreadId() { return static_cast<long>(syscall(SYS_gettid)); }
