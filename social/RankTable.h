#pragma once

#include "social/RankInfo.h"
#include "social/VirtualPlayers.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <vector>

// The rows the rank strip shows for one level: three virtual players with the level's star
// scores, the player as "Me" with the locally saved best score, and, while logged in, the friends
// the server ranks. The virtual players' pictures go into the shared picture cache.
class RankTable {
public:
    explicit RankTable(std::vector<VirtualPlayers::Player> players);

    // Drops every level's rows; the level starts with its three virtual players.
    void insertVirtualPlayer(int level);
    // A ranking answer ({"level", "rank"}) while logged in: rows of ids not yet listed join the
    // shown level's rows, rows without an id leave, then the rows are sorted. False, changing
    // nothing, for an answer of another level than the shown one.
    bool addRankAnswer(const nlohmann::json& answer, int shownLevel);
    // Adds "Me" unless the player is listed already (dropping an id-less "Me" once the player has
    // an id), then orders the rows by score, highest first; equal scores keep their order.
    void sortRankinfolist(RankInfoList& list) const;

    RankInfoList* find(int level);
    // Empties every level's rows (log-out).
    void clear() { rankinfolist_.clear(); }

private:
    std::vector<VirtualPlayers::Player> players_;
    std::map<int, RankInfoList> rankinfolist_;
};
