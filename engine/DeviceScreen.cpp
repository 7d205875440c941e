/*
 * Stores the host's screen size in the shared record, turning -1 into an absent value, and logs
 * both sizes.
 */
#include "engine/DeviceScreen.h"

#include "engine/XLog.h"

namespace DeviceScreen {

namespace {

std::optional<double> known(double value) {
    if (value == -1) {
        return std::nullopt;
    }
    return value;
}

std::string text(const std::optional<double>& value) {
    return value ? XLog::numberText(*value) : std::string("nil");
}

} // namespace

// Also puts dpiScale back to 1; the original sizes are left untouched.
void load(double hostWidth, double hostHeight) {
    width = known(hostWidth);
    height = known(hostHeight);
    dpiScale = 1;
    XLog::info("DeviceScreen.width:", text(width));
    XLog::info("DeviceScreen.height:", text(height));
}

} // namespace DeviceScreen
