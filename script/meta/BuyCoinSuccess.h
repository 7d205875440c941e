#pragma once

#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"
#include "platform/core/Scheduler.h"

#include <optional>
#include <string>

// The popup with a coin purchase's outcome, the layout object "buySuccessfulDialog" of the title:
// a success or failure mark and a message. It refreshes every coin label on screen when it opens
// and closes itself AUTO_CLOSE seconds later. Built with the title; lives for the run.
class BuyCoinSuccess {
public:
    static constexpr const char* LAYOUT_NAME = "buySuccessfulDialog";
    static constexpr const char* SHOW_ACTION = "GameOverDialogShow";
    static constexpr const char* HIDE_ACTION = "GameOverDialogHide";
    static constexpr double AUTO_CLOSE = 3.0;

    static BuyCoinSuccess& create();
    // Null before create.
    static BuyCoinSuccess* instance();
    static bool isShow();

    // Opens on parent; while open already, nothing (a new text stands in the open popup).
    void show(const platform::NodePtr& parent);
    void close();
    void showAnimationIconByResult(bool isBuySuccess);
    void setMessage(const std::string& text);
    // Every coin label that exists shows the stored coins.
    static void resetAllShowCoinsLabel();

    bool isOpen() const { return referenceCounter_ > 0; }
    const platform::NodePtr& node() const { return dialog_; }
    const StrokeTTFFontPtr& message() const { return message_; }
    const platform::NodePtr& successIcon() const { return buySuccessIcon_; }
    const platform::NodePtr& failedIcon() const { return buyFailedIcon_; }

    // For tests: forgets the popup and its pending close.
    static void resetInstance();

private:
    BuyCoinSuccess() = default;

    platform::NodePtr dialog_;
    platform::NodePtr buySuccessIcon_, buyFailedIcon_;
    StrokeTTFFontPtr message_;
    int referenceCounter_ = 0;
    std::optional<platform::TimerId> showHandler_;  // the pending auto-close
};
