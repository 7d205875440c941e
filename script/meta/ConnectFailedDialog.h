#pragma once

#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"

// The dialog that tells the player a social log-in could not start or failed, the layout object
// "ConnectFailedDialog" of the title. Callers put the reason into its label before showing it; a
// second show while it is open changes nothing. Its OK button is served ahead of the touch shield.
class ConnectFailedDialog {
public:
    static constexpr const char* LAYOUT_NAME = "ConnectFailedDialog";
    static constexpr const char* SHOW_ACTION = "GameOverDialogShow";
    static constexpr const char* HIDE_ACTION = "GameOverDialogHide";
    static constexpr const char* FAILED_TEXT = "Oops! Unable to \nconnect to Facebook.\nPlease try again.";
    static constexpr const char* NO_NETWORK_TEXT = "No Internet available.\nPlease try again.";

    static ConnectFailedDialog& create();
    // Null before create.
    static ConnectFailedDialog* instance();

    void show(const platform::NodePtr& parent);
    static void close();
    void setReason(const std::string& text) { failedReasonLabel_->setString(text); }

    bool isOpen() const { return referenceCounter_ > 0; }
    const platform::NodePtr& node() const { return dialog_; }
    const StrokeTTFFontPtr& reasonLabel() const { return failedReasonLabel_; }

    // For tests: forgets the dialog.
    static void resetInstance();

private:
    ConnectFailedDialog() = default;

    platform::NodePtr dialog_;
    StrokeTTFFontPtr failedReasonLabel_;
    platform::NodePtr blacklayer_;
    int referenceCounter_ = 0;
};
