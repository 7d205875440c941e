#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Settings of the desktop host: whether the network counts as connected, whether store billing is
// offered and whether the save file is enciphered. Read from "host.json" in the config directory
// ({"network": bool, "billing": bool, "encryptSave": bool}), then overridden by the flags
// "--network on|off", "--billing on|off" and "--encrypt-save on|off".
class HostSettings {
public:
    static HostSettings& instance();

    static constexpr unsigned long long kMaxFileBytes = 64 * 1024;

    bool networkConnected = true;
    bool billingSupported = true;
    bool encryptSave = true;

    // $XDG_CONFIG_HOME/vemko/host.json, else ~/.config/vemko/host.json; nothing without either.
    static std::optional<std::string> defaultFilePath();

    // A missing file changes nothing; false (and nothing changed) for a file that is not a JSON object,
    // or not a regular file of at most kMaxFileBytes.
    bool loadFile(const std::string& path);
    // Whether the argument is one of the three host flags (each takes one value after it).
    static bool isHostFlag(const std::string& argument);
    // Each host flag as the usage writes it ("--network on|off") and what it does.
    static std::vector<std::pair<std::string, std::string>> flagHelp();
    // Applies the host flags among the arguments and leaves the others; false with the reason for a
    // host flag without a value of "on" or "off".
    bool applyArguments(const std::vector<std::string>& arguments, std::string* error = nullptr);
};

// The desktop host's native answers.
bool isPlayerNetworkConnected();
bool isPlayerBillingSupport();
bool isPlayerEncryptData();
long getThreadId();
