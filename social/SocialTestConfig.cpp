/*
 * Looks up test answers in a JSON object that is read on the first request and then kept in a
 * function-local static.
 */
#include "social/SocialTestConfig.h"

#include "engine/XLog.h"
#include "platform/services/Json.h"
#include "script/shell/ShellFiles.h"

#include <optional>

namespace {

std::optional<nlohmann::json>& content() {
    static std::optional<nlohmann::json> answers;
    return answers;
}

const nlohmann::json& answers() {
    if (!content()) {
        // The empty object is set before the read, so a missing or malformed file is not tried
        // again at each lookup.
        content() = nlohmann::json::object();
        if (const auto text = ShellFiles::readPackaged(SocialTestConfig::FILE_NAME)) {
            if (auto decoded = platform::parseJson(*text); decoded && decoded->is_object()) {
                content() = std::move(*decoded);
            } else {
                XLog::warn("SocialTestConfig:", SocialTestConfig::FILE_NAME, "is not a JSON object; no test answers");
            }
        }
    }
    return *content();
}

}  // namespace

nlohmann::json SocialTestConfig::Get(const std::string& key, const nlohmann::json& fallback) {
    const auto found = answers().find(key);
    // A key that is present with the value null returns null, not the fallback.
    return found == answers().end() ? fallback : *found;
}

void SocialTestConfig::reset() { content().reset(); }
