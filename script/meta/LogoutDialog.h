#pragma once

#include "platform/core/Node.h"

#include <functional>

// The confirmation before a social log-out, the layout object "logoutDialog" of the title: its
// confirm button logs out, its cancel button only closes.
class LogoutDialog {
public:
    static constexpr const char* LAYOUT_NAME = "logoutDialog";
    static constexpr const char* SHOW_ACTION = "GameOverDialogShow";
    static constexpr const char* HIDE_ACTION = "GameOverDialogHide";
    static constexpr double SHOW_DELAY = 0.1;

    // The confirm button calls onConfirm, then closes.
    static LogoutDialog& create(std::function<void()> onConfirm);
    // Null before create.
    static LogoutDialog* instance();

    // Opens on the layer, over the shared mask.
    void show(const platform::NodePtr& layer);
    void close();

    const platform::NodePtr& node() const { return dialog_; }

    // For tests: forgets the dialog.
    static void resetInstance();

private:
    LogoutDialog() = default;

    platform::NodePtr dialog_;
};
