#pragma once

#include "platform/core/Node.h"

// The coin shop, not built yet: it never shows.
class BuyCoinDialog {
public:
    static void show(const platform::NodePtr& /*parent*/) {}
    static bool isShow() { return false; }
    // Closes at once, without its animation, dropping its close callback.
    static void close() {}
};
