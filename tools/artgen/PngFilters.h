#pragma once

#include <optional>
#include <string>

// The game undoes rows filtered by their left or upper neighbour several times faster than rows
// filtered by the average or the nearest of three (its pictures are decoded while a player waits),
// and our pictures compress as well with those two alone.
namespace artgen::PngFilters {

// The same picture, its rows filtered by none, left or up only; nothing when `png` does not read.
std::optional<std::string> leftOrUpOnly(const std::string& png);

}  // namespace artgen::PngFilters
