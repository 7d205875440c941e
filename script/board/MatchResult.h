#pragma once

#include "script/board/RuleConstants.h"

#include <vector>

// One matched group: its kind and its cells. The caller owns the list and may
// change it (special placement takes the new special's cell out).
struct MatchResult {
    MatchKind type = MatchKind::MATCH3;
    std::vector<int> chess;
};
