#pragma once

#include "platform/core/Node.h"

#include <memory>

// The small dialog that tells what the clouds hide: the layout object "unlockCloudDialog" with
// its close button "cloudDialogClose". It opens on the map scene's layer over the shared mask.
class CloudDialog {
public:
    static constexpr const char* SHOW_ACTION = "GameOverDialogShow";
    static constexpr const char* HIDE_ACTION = "GameOverDialogHide";
    static constexpr double SHOW_DELAY = 0.1;

    static CloudDialog& create();
    // Null before create.
    static CloudDialog* instance();
    static bool isShow();

    void show();
    void close();

    // For tests: forgets the one dialog.
    static void resetInstance();

private:
    CloudDialog() = default;

    platform::NodePtr dialog_;
    bool open_ = false;  // from show to close
};
