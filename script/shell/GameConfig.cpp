#include "script/shell/GameConfig.h"

#include "engine/ScriptError.h"
#include "script/shell/ShellFiles.h"
#include "platform/services/DataNumber.h"
#include "platform/services/Json.h"

#include <climits>

namespace {

ScriptError configError(std::string_view name, std::string_view problem) {
    return ScriptError(std::string(GameConfig::FILE_NAME) + ": \"" + std::string(name) +
                              "\" " + std::string(problem));
}

}  // namespace

GameConfig::GameConfig(Reader searchPathReader, Reader packagedReader)
    : searchPathReader_(std::move(searchPathReader)), packagedReader_(std::move(packagedReader)) {}

GameConfig& GameConfig::instance() {
    static GameConfig config(ShellFiles::readThroughSearchPaths, ShellFiles::readPackaged);
    return config;
}

// The mark is set before the read, so the file is read at most once, whatever the outcome.
const nlohmann::json& GameConfig::load(Document& document, const Reader& reader) {
    if (!document.attempted) {
        document.attempted = true;
        const auto text = reader(FILE_NAME);
        if (text) {
            auto parsed = platform::parseJson(*text).value_or(nlohmann::json());
            if (parsed.is_object()) document.content = std::move(parsed);
        }
    }
    if (!document.content) {
        throw ScriptError(std::string(FILE_NAME) + " is missing or does not decode");
    }
    return *document.content;
}

const nlohmann::json& GameConfig::content() { return load(searched_, searchPathReader_); }

std::optional<nlohmann::json> GameConfig::Get(std::string_view name) {
    const auto& document = content();
    const auto found = document.find(name);
    if (found == document.end()) return std::nullopt;
    return *found;
}

const nlohmann::json& GameConfig::require(std::string_view name) {
    const auto& document = content();
    const auto found = document.find(name);
    if (found == document.end()) throw configError(name, "is absent");
    return *found;
}

int GameConfig::getInt(std::string_view name) {
    if (const auto whole = platform::numberIn<int>(require(name), INT_MIN, INT_MAX)) return *whole;
    throw configError(name, "is not a whole number");
}

double GameConfig::getNumber(std::string_view name) {
    const auto& value = require(name);
    if (!value.is_number()) throw configError(name, "is not a number");
    return value.get<double>();
}

std::string GameConfig::getString(std::string_view name) {
    const auto& value = require(name);
    if (!value.is_string()) throw configError(name, "is not a text");
    return value.get<std::string>();
}

nlohmann::json GameConfig::getObject(std::string_view name) {
    const auto& value = require(name);
    if (!value.is_object() && !value.is_array()) throw configError(name, "is not an object or a list");
    return value;
}

int GameConfig::intOr(std::string_view name, int fallback) {
    const auto value = Get(name);
    if (!value || (value->is_boolean() && !value->get<bool>())) return fallback;
    return getInt(name);
}

int GameConfig::getStartLevel() { return intOr("StartLevel", 1); }

int GameConfig::getSocialIconNumber() { return intOr("SocialIconNumber", 3); }

int GameConfig::getRankInfoListNumber() { return intOr("RankInfoListNumber", 10); }

std::vector<std::string> GameConfig::GetIapItemSkus() {
    std::vector<std::string> skus;
    const auto packs = Get("buyCoinCount");
    if (!packs || !packs->is_object()) return skus;
    for (const auto& pack : *packs) {
        const auto sku = pack.find("sku");
        if (sku != pack.end() && sku->is_string()) skus.push_back(sku->get<std::string>());
    }
    return skus;
}

std::optional<std::string> GameConfig::getServer(std::string_view name) {
    const auto& document = load(packaged_, packagedReader_);
    const auto found = document.find(name);
    if (found == document.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}
