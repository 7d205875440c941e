#pragma once

#include <optional>
#include <string>
#include <vector>

// One row of the rank strip: the player ("Me"), a virtual player or a friend.
struct RankInfo {
    std::string name;
    long long score = 0;
    std::optional<std::string> sid;  // none for the player while logged out
    bool isVirtualInfo = false;
};

// The rows of one level.
struct RankInfoList {
    int level = 0;
    std::vector<RankInfo> rank;
};
