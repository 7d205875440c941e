/*
 * Keeps the single log-out dialog and runs its two buttons. create() builds it hidden from the
 * layout and stores the log-out action; show() lays the shared mask over the title layer and plays
 * the show sequence, and close() takes both back. The confirm button runs the stored action before
 * it closes the dialog.
 */
#include "social/LogoutDialog.h"

#include "engine/ui/ActionOperator.h"
#include "platform/core/Layer.h"
#include "script/shell/ModalLayer.h"
#include "social/ConnectFailedDialog.h"
#include "social/SocialLayout.h"

namespace {

std::unique_ptr<LogoutDialog>& single() {
    static std::unique_ptr<LogoutDialog> dialog;
    return dialog;
}

// The title prepares the shared mask when it is built; a title made without one gets its own.
ModalLayerPtr mask() {
    if (ModalLayerPtr shared = ModalLayer::shared()) return shared;
    return ModalLayer::prepareShared(platform::Layer::create());
}

}  // namespace

LogoutDialog& LogoutDialog::create(const platform::NodePtr& titleLayer, std::function<void()> logout) {
    // Arguments count only when the dialog is built; a later call returns the existing one and
    // ignores them.
    if (!single()) single() = std::make_unique<LogoutDialog>(titleLayer, std::move(logout));
    return *single();
}

LogoutDialog* LogoutDialog::instance() { return single().get(); }

void LogoutDialog::reset() { single().reset(); }

LogoutDialog::LogoutDialog(const platform::NodePtr& titleLayer, std::function<void()> logout)
    : node_(SocialLayout::node(LAYOUT_OBJECT)),
      titleLayer_(titleLayer),
      confirm_(SocialLayout::button(CONFIRM_BUTTON)),
      cancel_(SocialLayout::button(CANCEL_BUTTON)),
      logout_(std::move(logout)) {
    node_->setVisible(false);
    // The handlers look the dialog up at click time instead of capturing it, so a click after
    // reset() does nothing.
    confirm_->setClickupCallback([](const std::any&, float, float) {
        if (LogoutDialog* dialog = instance()) {
            if (dialog->logout_) dialog->logout_();
            dialog->close();
        }
    });
    cancel_->setClickupCallback([](const std::any&, float, float) {
        if (LogoutDialog* dialog = instance()) dialog->close();
    });
}

void LogoutDialog::show() {
    const platform::NodePtr layer = titleLayer_.lock();
    // The title layer is held weakly; once it is gone, neither mask nor dialog is shown.
    if (!layer) return;
    mask()->addToParentNode(layer);
    ActionOperator::instance().playActionByName(*node_, ConnectFailedDialog::SHOW_SEQUENCE, SHOW_DELAY);
}

void LogoutDialog::close() {
    mask()->removeFromParent();
    ActionOperator::instance().playActionByName(*node_, ConnectFailedDialog::HIDE_SEQUENCE, 0);
}
