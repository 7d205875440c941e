/*
 * Turns a design size and a screen size into the scale factors kept in the header's shared
 * variables. The raw width and height ratios are stored first, then the policy may overwrite them,
 * and MinScale is taken from the result. ScaleX and ScaleY read those variables, so they return 0
 * until a size has been set.
 */
#include "engine/UiLayoutParser.h"

#include "engine/DeviceScreen.h"
#include "engine/XLog.h"

#include <algorithm>

namespace UiLayoutParser {

namespace {

void applyPolicy(int policy) {
    switch (policy) {
    case NO_BORDER:
        XScale = YScale = std::max(XScale, YScale);
        break;
    case SHOW_ALL:
        XScale = YScale = std::min(XScale, YScale);
        break;
    case FIXED_HEIGHT:
        XScale = YScale;
        break;
    case FIXED_WIDTH:
        YScale = XScale;
        break;
    default:
        break;
    }
}

} // namespace

void setDesignResolutionSize(double width, double height, int policy, double screenWidth, double screenHeight) {
    Policy = policy;
    DesignResolutionWidth = width;
    DesignResolutionHeight = height;
    XScale = screenWidth / width;
    YScale = screenHeight / height;
    applyPolicy(policy);
    MinScale = XScale;
    RadioScale = (height / width) / (screenHeight / screenWidth);
    // With EXACT_FIT, 640x960 on 768x1024 gives XScale 1.2 and RadioScale 1.5 / 1.333 = 1.125, so
    // MinScale drops to 1.067, the height's factor.
    if (RadioScale > 1) {
        MinScale = MinScale / RadioScale;
    }
    XLog::info("UiLayoutParser.XScale:", XScale, ",UiLayoutParser.YScale:", YScale);
}

void setDesignResolutionSize(double width, double height, int policy) {
    setDesignResolutionSize(width, height, policy, DeviceScreen::width.value_or(0), DeviceScreen::height.value_or(0));
}

double ScaleX(double x) { return x * XScale; }
double ScaleY(double y) { return y * YScale; }

} // namespace UiLayoutParser
