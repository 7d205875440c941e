/*
 * Takes one dialog through show and close, with referenceCounter_ as an open flag that is 0 or 1.
 * The reason has to be set before show, since it is fixed while the dialog is open. Closing frees
 * the touches at once, while the hide sequence still plays on the node.
 */
#include "social/ConnectFailedDialog.h"

#include "engine/ui/ActionOperator.h"
#include "platform/core/CallFunc.h"
#include "script/shell/ShieldLayer.h"
#include "social/SocialLayout.h"

namespace {

std::unique_ptr<ConnectFailedDialog>& single() {
    static std::unique_ptr<ConnectFailedDialog> dialog;
    return dialog;
}

}  // namespace

ConnectFailedDialog& ConnectFailedDialog::create() {
    if (!single()) single() = std::make_unique<ConnectFailedDialog>();
    return *single();
}

ConnectFailedDialog* ConnectFailedDialog::instance() { return single().get(); }

void ConnectFailedDialog::reset() { single().reset(); }

ConnectFailedDialog::ConnectFailedDialog()
    : node_(SocialLayout::node(LAYOUT_OBJECT)),
      OkButton_(SocialLayout::button(OK_BUTTON)),
      failedReasonLabel_(SocialLayout::label(REASON_LABEL)),
      blacklayer_(SocialLayout::node(BLACK_LAYER)) {
    node_->setVisible(false);
    // Served ahead of the shield that stands behind the dialog.
    ShieldLayer::addButtonPriority(*OkButton_);
    // The callback looks the dialog up instead of capturing it, so a click after reset finds null
    // and does nothing.
    OkButton_->setClickupCallback([](const std::any&, float, float) {
        if (ConnectFailedDialog* dialog = instance()) dialog->close();
    });
    failedReasonLabel_->setString(LOGIN_FAILED_TEXT);
    blacklayer_->setVisible(false);
}

void ConnectFailedDialog::setReason(const std::string& text) {
    if (!isOpen()) failedReasonLabel_->setString(text);
}

void ConnectFailedDialog::show(const platform::NodePtr& parent) {
    if (referenceCounter_ > 0 || !parent) return;
    referenceCounter_ = 1;
    node_->removeFromParent(false);
    // Stops a hide sequence still running from a recent close, which would otherwise act on the
    // reopened dialog.
    node_->stopAllActions();
    ShieldLayer::addShieldLayer(parent, true);
    parent->addChild(node_, node_->getLocalZOrder());
    ActionOperator::instance().playActionByName(*node_, SHOW_SEQUENCE, 0);
}

void ConnectFailedDialog::close() {
    // A second close does nothing, so it cannot take away a shield that someone else has put up
    // since.
    if (referenceCounter_ <= 0) return;
    --referenceCounter_;
    ShieldLayer::removeShieldLayer();
    ActionOperator::instance().playActionByName(*node_, HIDE_SEQUENCE, 0, platform::CallFunc::create([] {
        if (ConnectFailedDialog* dialog = instance()) dialog->blacklayer_->setVisible(false);
    }));
}
