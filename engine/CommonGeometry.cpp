/*
 * Hands point coordinates to getAngle2 and formats geometry as text. The floats print with six
 * decimals, so (1.5, 2) reads "point:(1.500000, 2.000000)"; the width of 2 in the format never
 * adds padding.
 */
#include "engine/CommonGeometry.h"

#include "engine/CommonMath.h"

#include <fmt/format.h>

namespace Common {

double getAngle(platform::Vec2 from, platform::Vec2 to) { return getAngle2(from.x, from.y, to.x, to.y); }

std::string dumpRect(const platform::Rect& rect) {
    return fmt::format("rect origin:({:02f}, {:02f}), size:({:02f}, {:02f})", rect.origin.x, rect.origin.y,
                       rect.size.width, rect.size.height);
}

std::string dumpPoint(platform::Vec2 point) { return fmt::format("point:({:02f}, {:02f})", point.x, point.y); }

std::string dumpSize(platform::Size size) { return fmt::format("size:({:02f}, {:02f})", size.width, size.height); }

} // namespace Common
