#pragma once

#include "platform/core/Node.h"

// The buy-lives dialog, not built yet: it never shows.
class BuyLifeDialog {
public:
    // Whether the dialog was shown.
    static bool show(const platform::NodePtr& /*parent*/) { return false; }
    static bool isShow() { return false; }
    static void close() {}
};
