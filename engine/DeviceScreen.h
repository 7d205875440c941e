#pragma once

#include <optional>

// Screen size record in pixels. A size the host does not know stays absent until start-up sets
// the window size.
namespace DeviceScreen {

inline std::optional<double> width;
inline std::optional<double> height;
inline double dpiScale = 1;
inline std::optional<double> originalWidth;
inline std::optional<double> originalHeight;

// Takes the host's answers (-1 for unknown) and logs the result.
void load(double hostWidth, double hostHeight);

} // namespace DeviceScreen
