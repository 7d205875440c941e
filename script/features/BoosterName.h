#pragma once

#include <array>
#include <string_view>

// The booster vocabulary: a booster is known everywhere by its name, which keys the catalogue,
// the owned count and the reports. Five are placed on a cell during play, three are chosen
// before play.
namespace BoosterName {

inline constexpr std::string_view MATCH_ROW = "matchLRow";
inline constexpr std::string_view MATCH_COL = "matchLCol";
inline constexpr std::string_view MATCH_LxL = "removeNine";
inline constexpr std::string_view REMOVE_ONE_CHESS = "removeOneChess";
inline constexpr std::string_view REMOVE_SAME_COLOR = "removeSameColor";

inline constexpr std::string_view MATCH_FIVE = "cake";
inline constexpr std::string_view ADD_FIVE = "addFiveMoves";
inline constexpr std::string_view MATCH_LTYPE = "putRemoveNine";

inline constexpr std::array<std::string_view, 5> IN_LEVEL = {MATCH_ROW, MATCH_COL, MATCH_LxL, REMOVE_ONE_CHESS,
                                                             REMOVE_SAME_COLOR};
inline constexpr std::array<std::string_view, 3> PRE_LEVEL = {MATCH_FIVE, ADD_FIVE, MATCH_LTYPE};

constexpr bool isInLevel(std::string_view name)
{
    for (std::string_view known : IN_LEVEL)
        if (known == name)
            return true;
    return false;
}

constexpr bool isPreLevel(std::string_view name)
{
    for (std::string_view known : PRE_LEVEL)
        if (known == name)
            return true;
    return false;
}

} // namespace BoosterName
