#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"

#include <memory>
#include <string>

// The connection-failed dialog: tells the player the network is missing or the social network
// cannot be reached, over the touch shield, until its OK button closes it. Built once from the
// title's layout objects; it moves to whichever parent shows it. A second show while it is open
// changes nothing, also not the reason already shown.
class ConnectFailedDialog {
public:
    static constexpr const char* LAYOUT_OBJECT = "ConnectFailedDialog";
    static constexpr const char* OK_BUTTON = "FailedOKButton";
    static constexpr const char* REASON_LABEL = "FailedReasonLabel";
    static constexpr const char* BLACK_LAYER = "StartBlackLayer";
    static constexpr const char* LOGIN_FAILED_TEXT = "Oops! Unable to \nconnect to Facebook.\nPlease try again.";
    static constexpr const char* SHOW_SEQUENCE = "GameOverDialogShow";
    static constexpr const char* HIDE_SEQUENCE = "GameOverDialogHide";

    // Builds the single dialog, hidden; later calls return it.
    static ConnectFailedDialog& create();
    // Null before it is built.
    static ConnectFailedDialog* instance();

    void setReason(const std::string& text);
    void show(const platform::NodePtr& parent);
    void close();
    bool isOpen() const { return referenceCounter_ > 0; }

    const platform::NodePtr& node() const { return node_; }
    const ButtonPtr& okButton() const { return OkButton_; }
    const StrokeTTFFontPtr& reasonLabel() const { return failedReasonLabel_; }

    // For tests: drops the dialog.
    static void reset();

    ConnectFailedDialog();

private:
    platform::NodePtr node_;
    ButtonPtr OkButton_;
    StrokeTTFFontPtr failedReasonLabel_;
    platform::NodePtr blacklayer_;
    int referenceCounter_ = 0;
};
