/*
 * Holds the rank rows by level and merges three sources into them: virtual players, the server's
 * ranking and the locally saved score. insertVirtualPlayer() starts a level afresh,
 * addRankAnswer() adds the server's rows, and sortRankinfolist() puts in the player and orders the
 * result. Rows are told apart by their social id.
 */
#include "social/RankTable.h"

#include "script/shell/DataHelper.h"
#include "social/Social.h"
#include "social/SocialHelper.h"

#include <algorithm>

namespace {

constexpr const char* SELF_NAME = "Me";

// The level's star scores from its target file (0 for any it does not give).
std::vector<long long> starScores(int level) {
    // The result has PER_LEVEL scores however short the file's list is: for three places, a list
    // of 100 and 200 gives 100, 200 and 0.
    std::vector<long long> scores(VirtualPlayers::PER_LEVEL, 0);
    const auto target = DataHelper::getLevelTarget(level);
    const auto given = target.is_object() ? target.find("starscore") : target.end();
    if (given == target.end() || !given->is_array()) return scores;
    for (std::size_t i = 0; i < scores.size() && i < given->size(); ++i) {
        if ((*given)[i].is_number()) scores[i] = (*given)[i].get<long long>();
    }
    return scores;
}

bool listed(const RankInfoList& list, const std::optional<std::string>& sid) {
    // Two missing ids compare equal, so a logged-out "Me" is found again and not added twice.
    return std::any_of(list.rank.begin(), list.rank.end(), [&](const RankInfo& info) { return info.sid == sid; });
}

}  // namespace

RankTable::RankTable(std::vector<VirtualPlayers::Player> players) : players_(std::move(players)) {}

void RankTable::insertVirtualPlayer(int level) {
    rankinfolist_.clear();
    RankInfoList& list = rankinfolist_[level];
    list.level = level;
    const auto chosen = VirtualPlayers::choose(level, players_.size());
    const auto scores = starScores(level);
    for (std::size_t i = 0; i < chosen.size() && i < scores.size(); ++i) {
        const VirtualPlayers::Player& player = players_[chosen[i]];
        list.rank.push_back({player.name, scores[i], player.sid, true});
        // Stored under the player's id, so an entry finds this picture by the same lookup as a
        // friend's.
        SocialHelper::SetSocialIconTexture(player.sid, player.texture);
    }
}

bool RankTable::addRankAnswer(const nlohmann::json& answer, int shownLevel) {
    // An answer without a level yields a null value, which equals no level number and is refused.
    if (answer.value("level", nlohmann::json()) != shownLevel || !Social::isFacebookLogin()) return false;
    RankInfoList& list = rankinfolist_[shownLevel];
    list.level = shownLevel;
    for (const auto& entry : answer.value("rank", nlohmann::json::array())) {
        const std::optional<std::string> sid = entry.value("sid", std::string());
        // Checked against the growing list, so an id repeated within one answer joins once, and a
        // row already listed keeps its name and score.
        if (!listed(list, sid)) {
            list.rank.push_back({entry.value("name", std::string()), entry.value("score", 0LL), sid, false});
        }
    }
    std::erase_if(list.rank, [](const RankInfo& info) { return !info.sid; });
    sortRankinfolist(list);
    return true;
}

void RankTable::sortRankinfolist(RankInfoList& list) const {
    RankInfo self{SELF_NAME, DataHelper::getLevelScore(list.level), Social::getPlayerFacebookId(), false};
    if (self.sid) std::erase_if(list.rank, [](const RankInfo& info) { return !info.sid; });
    if (!listed(list, self.sid)) list.rank.push_back(std::move(self));
    // "Me" is added last, so on a tie it stands behind: virtual players at 500 and 300 with "Me"
    // at 300 give 500, 300, "Me".
    std::stable_sort(list.rank.begin(), list.rank.end(),
                     [](const RankInfo& a, const RankInfo& b) { return a.score > b.score; });
}

RankInfoList* RankTable::find(int level) {
    // The pointer stays valid while other levels are added, but not after insertVirtualPlayer() or
    // clear().
    const auto found = rankinfolist_.find(level);
    return found == rankinfolist_.end() ? nullptr : &found->second;
}
