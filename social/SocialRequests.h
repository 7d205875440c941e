#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// The game's own social back end on the app server: form posts whose value "request" holds the
// request's JSON text. Every failure (no network, a transport failure, a status other than 200, an
// answer that is not what the request expects) reaches the failure callback as -1, never inside the
// call that made the request. Nothing is repeated here; the callers ask again on their next occasion.
class SocialRequests {
public:
    static constexpr const char* SERVER = "AppServer";
    static constexpr const char* PUT_FRIENDS_PATH = "/putfriends";
    static constexpr const char* MAX_LEVEL_PATH = "/getfriendsmaxlevel";
    static constexpr const char* PUT_LEVEL_SCORE_PATH = "/putlevelscore";
    static constexpr const char* RANK_PATH = "/getrank";
    // Records kept of one answer; the rest are dropped.
    static constexpr std::size_t MAX_RECORDS = 1000;

    using Fail = std::function<void(int reason)>;
    using TextAnswer = std::function<void(const std::string& body)>;
    using JsonAnswer = std::function<void(const nlohmann::json& answer)>;

    // friends: the friends array as the host delivered it. The answer is not decoded.
    static void putFriends(const std::string& sid, const nlohmann::json& friends, TextAnswer success, Fail fail);
    // The answer: the friends' records, each with "sid", "maxlevel" and "score".
    static void getPlayerMaxLevel(const std::string& sid, JsonAnswer success, Fail fail);
    // levelinfos: entries reduced to "level" and "score". The answer is not decoded.
    static void putLevelsInfo(const std::string& sid, const nlohmann::json& levelinfos, TextAnswer success, Fail fail);
    // The answer: {"level": the level asked for, "rank": entries with "sid", "name" and "score"}.
    static void getRank(const std::string& sid, int level, JsonAnswer success, Fail fail);

    // The readers of the two decoded answers: records without a usable "sid" (or, for the highest
    // levels, without a whole "maxlevel") are dropped, a missing score counts 0, a missing name is
    // empty, and at most MAX_RECORDS are kept. Nothing for a body of another shape.
    static std::optional<nlohmann::json> readMaxLevels(const std::string& body);
    static std::optional<nlohmann::json> readRank(const std::string& body);
};
