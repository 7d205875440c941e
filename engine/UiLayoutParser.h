#pragma once

// Layout scale: the factors that turn design units into pixels. The layout file reader adds its
// own operations to this namespace.
namespace UiLayoutParser {

// Fitting policies, in this module's own numbering; any other value behaves like EXACT_FIT.
inline constexpr int EXACT_FIT = 1;
inline constexpr int NO_BORDER = 2;
inline constexpr int SHOW_ALL = 3;
inline constexpr int FIXED_HEIGHT = 4;
inline constexpr int FIXED_WIDTH = 5;

inline double DesignResolutionWidth = 0;
inline double DesignResolutionHeight = 0;
inline int Policy = 0;
inline double XScale = 0;
inline double YScale = 0;
// The one factor layout code applies to both axes.
inline double MinScale = 0;
// Design aspect (height over width) over the screen's aspect.
inline double RadioScale = 0;

// Computes the factors from the design size and the screen size (DeviceScreen) and logs them.
void setDesignResolutionSize(double width, double height, int policy);
// Same, against an explicit screen size in pixels.
void setDesignResolutionSize(double width, double height, int policy, double screenWidth, double screenHeight);

double ScaleX(double x);
double ScaleY(double y);

} // namespace UiLayoutParser
