#pragma once

#include "platform/core/Geometry.h"

#include <string>

// Geometry helpers of the utility hub over the engine's types.
namespace Common {

// Clockwise rotation that turns a node lying along the x axis to point from `from` to `to`.
double getAngle(platform::Vec2 from, platform::Vec2 to);

std::string dumpRect(const platform::Rect& rect);
std::string dumpPoint(platform::Vec2 point);
std::string dumpSize(platform::Size size);

} // namespace Common
