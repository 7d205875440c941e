/*
 * Sends the four social requests to the app server and turns two of the answers into checked JSON.
 * Each public request ends in post, which checks the address and the network before handing the
 * form to FormPost; the highest-level and rank requests pass through postForJson, which puts a
 * reader between the body and the success callback. The readers copy the fields they know into
 * fresh records, so other fields of an answer do not reach the callers.
 */
#include "social/SocialRequests.h"

#include "engine/CommonHost.h"
#include "engine/CommonTime.h"
#include "platform/services/Json.h"
#include "script/online/FormPost.h"
#include "script/online/ServerUrl.h"
#include "social/SocialConst.h"
#include "social/SocialUserDefault.h"

#include <algorithm>
#include <cmath>

namespace {

using Reader = std::function<std::optional<nlohmann::json>(const std::string& body)>;

// The callback is copied into the delayed lambda, because the function object behind the reference
// may be gone by the time it runs.
void failLater(const SocialRequests::Fail& fail) {
    if (fail) Common::delayExecute([fail] { fail(SocialConst::REQUEST_FAILED); }, 0);
}

// Posts the request; a successful answer goes through the reader when there is one.
void post(const char* path, const nlohmann::json& request, std::function<void(const std::string&)> success,
          SocialRequests::Fail fail) {
    const auto url = ServerUrl::forPath(SocialRequests::SERVER, path);
    if (!url || Common::isNetworkConnect() != true) {
        failLater(fail);
        return;
    }
    FormPost::send(*url, request, [success = std::move(success), fail = std::move(fail)](const FormPostAnswer& answer) {
        if (!answer.isOk()) {
            if (fail) fail(SocialConst::REQUEST_FAILED);
        } else if (success) {
            success(answer.body);
        }
    });
}

void postForJson(const char* path, const nlohmann::json& request, SocialRequests::JsonAnswer success,
                 SocialRequests::Fail fail, Reader reader) {
    // fail is needed twice: by the lambda for a body the reader refuses, and by post for a request
    // that fails earlier. Both get a copy, since moving it in one argument could leave the other
    // empty, as the evaluation order of arguments is not fixed.
    post(path, request,
         [success = std::move(success), fail, reader = std::move(reader)](const std::string& body) {
             const auto decoded = reader(body);
             if (!decoded) {
                 if (fail) fail(SocialConst::REQUEST_FAILED);
             } else if (success) {
                 success(*decoded);
             }
         },
         fail);
}

// A record's score as a whole number within [0, MAX_SCORE]; 0 when it has none.
long long scoreOf(const nlohmann::json& record) {
    constexpr double MAX_SCORE = 1e12;
    const auto score = record.find("score");
    if (score == record.end() || !score->is_number()) return 0;
    const double value = score->get<double>();
    if (!(value > 0)) return 0;  // also not a number
    // The cap comes before the rounding, so llround gets a value that fits its result. For example
    // 12.5 gives 13 and 5e12 gives 1000000000000.
    return std::llround(std::min(value, MAX_SCORE));
}

}  // namespace

void SocialRequests::putFriends(const std::string& sid, const nlohmann::json& friends, TextAnswer success, Fail fail) {
    post(PUT_FRIENDS_PATH, {{"sid", sid}, {"friends", friends}}, std::move(success), std::move(fail));
}

void SocialRequests::getPlayerMaxLevel(const std::string& sid, JsonAnswer success, Fail fail) {
    postForJson(MAX_LEVEL_PATH, {{"sid", sid}}, std::move(success), std::move(fail), readMaxLevels);
}

void SocialRequests::putLevelsInfo(const std::string& sid, const nlohmann::json& levelinfos, TextAnswer success,
                                   Fail fail) {
    nlohmann::json reduced = nlohmann::json::array();
    for (const auto& entry : levelinfos) {
        // value() throws on anything but an object, so other entries are skipped. An object
        // lacking one of the two keys is still sent, with null in its place.
        if (!entry.is_object()) continue;
        reduced.push_back({{"level", entry.value("level", nlohmann::json())}, {"score", entry.value("score", nlohmann::json())}});
    }
    post(PUT_LEVEL_SCORE_PATH, {{"sid", sid}, {"levelinfos", reduced}}, std::move(success), std::move(fail));
}

void SocialRequests::getRank(const std::string& sid, int level, JsonAnswer success, Fail fail) {
    postForJson(RANK_PATH, {{"sid", sid}, {"level", level}}, std::move(success), std::move(fail), readRank);
}

std::optional<nlohmann::json> SocialRequests::readMaxLevels(const std::string& body) {
    const auto decoded = platform::parseJson(body);
    if (!decoded || !decoded->is_array()) return std::nullopt;
    nlohmann::json records = nlohmann::json::array();
    for (const auto& record : *decoded) {
        const auto sid = SocialUserDefault::readSid(record);
        // The limit counts the records kept, not those read, so unusable records do not use up
        // places. Past this line the record is known to be an object, because readSid returns
        // nothing for other types.
        if (!sid || records.size() == MAX_RECORDS) continue;
        const auto maxlevel = record.find("maxlevel");
        // A whole number written as 12 is kept; 12.0 and "12" are not integers to the JSON
        // library, and their records are dropped.
        if (maxlevel == record.end() || !maxlevel->is_number_integer()) continue;
        records.push_back({{"sid", *sid}, {"maxlevel", *maxlevel}, {"score", scoreOf(record)}});
    }
    return records;
}

std::optional<nlohmann::json> SocialRequests::readRank(const std::string& body) {
    const auto decoded = platform::parseJson(body);
    if (!decoded || !decoded->is_object()) return std::nullopt;
    const auto level = decoded->find("level");
    const auto rank = decoded->find("rank");
    // A wrong outer shape refuses the whole body and so ends in the failure callback; a bad entry
    // inside "rank" costs just that entry.
    if (level == decoded->end() || !level->is_number_integer() || rank == decoded->end() || !rank->is_array()) {
        return std::nullopt;
    }
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& entry : *rank) {
        const auto sid = SocialUserDefault::readSid(entry);
        if (!sid || entries.size() == MAX_RECORDS) continue;
        const auto name = entry.find("name");
        entries.push_back({{"sid", *sid},
                           {"name", name != entry.end() && name->is_string() ? *name : nlohmann::json("")},
                           {"score", scoreOf(entry)}});
    }
    return nlohmann::json{{"level", *level}, {"rank", entries}};
}
