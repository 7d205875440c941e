#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The tuning document "gameconfig.json": read once, on the first lookup, through the file
// search paths (so a downloaded package may replace it), then answered by key for the run.
// A missing or malformed document fails that lookup and every later one: the game cannot be
// tuned without it, and the failure reaches the error trap.
class GameConfig {
public:
    static constexpr const char* FILE_NAME = "gameconfig.json";

    // Reads a file by name; none when it is not there.
    using Reader = std::function<std::optional<std::string>(const std::string& fileName)>;

    // searchPathReader resolves through every search path; packagedReader only through the
    // packaged folders, and serves the server names.
    GameConfig(Reader searchPathReader, Reader packagedReader);

    // The game's one tuning configuration, reading through the platform's file search paths.
    static GameConfig& instance();

    // The value stored under name; none when the key is absent.
    std::optional<nlohmann::json> Get(std::string_view name);

    // Typed lookups for keys every shipped document carries; an absent key or a value of the
    // wrong shape throws ScriptError naming the key.
    int getInt(std::string_view name);
    double getNumber(std::string_view name);
    std::string getString(std::string_view name);
    nlohmann::json getObject(std::string_view name);  // an object or a list

    // The three keys with a fallback, used when the key is absent or stored as false.
    int getStartLevel();          // 1
    int getSocialIconNumber();    // 3
    int getRankInfoListNumber();  // 10

    // The "sku" of every coin pack under "buyCoinCount".
    std::vector<std::string> GetIapItemSkus();

    // A server host ("StracyServer", "LogServer", "AppServer", "DebugServer"), always from the
    // packaged document: a downloaded package never redirects where requests go.
    std::optional<std::string> getServer(std::string_view name);

    // Set once the first read has been tried, whatever its outcome.
    bool isLoad() const { return searched_.attempted; }

private:
    struct Document {
        bool attempted = false;
        std::optional<nlohmann::json> content;
    };

    const nlohmann::json& content();
    const nlohmann::json& require(std::string_view name);
    int intOr(std::string_view name, int fallback);
    static const nlohmann::json& load(Document& document, const Reader& reader);

    Reader searchPathReader_;
    Reader packagedReader_;
    Document searched_;
    Document packaged_;
};
