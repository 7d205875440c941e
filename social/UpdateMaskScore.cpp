/*
 * Collects the levels whose best score still has to be uploaded, sends them in one request and
 * marks them once it succeeds. The flags in DataHelper, keyed by level and social id, are the only
 * record of what has been sent. The success callback gets copies of the id and the list, because
 * both the account and the scores can change before the answer arrives.
 */
#include "social/UpdateMaskScore.h"

#include "engine/XLog.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "social/Social.h"
#include "social/SocialHelper.h"

namespace {

int totalLevelCount() { return GameConfig::instance().getInt("TotalLevelCount"); }

}  // namespace

std::optional<nlohmann::json> UpdateMaskScore::getUpdatainfo() {
    const auto sid = Social::getPlayerFacebookId();
    if (!sid) return std::nullopt;
    nlohmann::json levels = nlohmann::json::array();
    for (int level = 1; level <= totalLevelCount(); ++level) {
        const int score = DataHelper::getLevelScore(level);
        if (score > 0 && !DataHelper::getMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(level, *sid))) {
            levels.push_back({{"level", level}, {"score", score}});
        }
    }
    return levels;
}

void UpdateMaskScore::putUpdateScore() {
    if (!Social::isFacebookLogin()) return;
    const auto sid = Social::getPlayerFacebookId();
    const auto levels = getUpdatainfo();
    // Both values are optional, so they are checked before being dereferenced for the request and
    // the captures.
    if (!sid || !levels) return;
    Social::socialPutLevelsInfo(
        *sid, *levels, [sid = *sid, carried = *levels](const std::string&) { PutLevelsInfoSuccessCallback(sid, carried); },
        [](int reason) { XLog::info("UpdateMaskScore: the best-score upload failed", reason); });
}

void UpdateMaskScore::PutLevelsInfoSuccessCallback(const std::string& sid, const nlohmann::json& carried) {
    // A later log-out (or another account) owns the flags now.
    if (Social::getPlayerFacebookId() != sid) return;
    for (const auto& entry : carried) {
        const int level = entry["level"].get<int>();
        // A better score stored while this upload was under way still has to go.
        if (DataHelper::getLevelScore(level) == entry["score"].get<int>()) {
            DataHelper::setMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(level, sid), true);
        }
    }
}

void UpdateMaskScore::resetUpdateState(const std::optional<std::string>& sid) {
    if (!sid) return;
    for (int level = 1; level <= totalLevelCount(); ++level) {
        DataHelper::setMaskScoreIsUpdate(SocialHelper::makeUpdateScoreSting(level, *sid), false);
    }
}
