#pragma once

// Rule constants: match and special kinds, obstacle kinds of the cross query, run
// directions, removal types and ray directions. Piece ids are the vocabulary's.

#include "script/shell/SrcPicKeyToValue.h"

inline constexpr int COMBINE_MATCH5 = 1007;  // the colour bomb: a special kind and its piece id
inline constexpr int RANDOM_COLOR_MARKER = 65535;  // "100z" until the board is built

enum class MatchKind { MATCH5, MATCH4H, MATCH4V, MATCHL, MATCH3, MATCHJEWEL, COLLECTFIRSTJEWEL, COLLECTSECONDJEWEL };

// COMBINE_MATCH5 here is the kind; the piece id is the constant of the same name.
enum class SpecialKind { COMBINE_MATCH5, COMBINE_MATCH4H, COMBINE_MATCH4V, COMBINE_MATCHL, COMBINE_FIRST_JEWEL, COMBINE_SECOND_JEWEL };

inline constexpr int GRIDTYPE_BUBBLE = 0;
inline constexpr int GRIDTYPE_GRASS = 1;
inline constexpr int GRIDTYPE_CHOCOLATE = 2;
inline constexpr int GRIDTYPE_MOVEBARRIER = 3;
inline constexpr int GRIDTYPE_MOUSE = 4;

inline constexpr int FINDDIR_X = 1;
inline constexpr int FINDDIR_Y = 2;

inline constexpr int REMOVETYPE_NORMAL = 1;
inline constexpr int REMOVETYPE_CROSS = 2;
inline constexpr int REMOVETYPE_LINE = 3;
inline constexpr int REMOVETYPE_SUN = 4;
inline constexpr int REMOVETYPE_EXCLUDE_TARGET = 5;

inline constexpr int RAYDIRECTION_HORIZONAL = 1;
inline constexpr int RAYDIRECTION_VERTICAL = 2;
