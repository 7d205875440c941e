/*
 * Wires the two buttons of a layout dialog and plays its show and hide sequences, with the shared
 * mask put up before the one and taken down before the other. create must run first, since show
 * and close work on the node it finds.
 */
#include "script/meta/LogoutDialog.h"

#include "engine/ui/Button.h"
#include "script/meta/LayoutObject.h"
#include "script/shell/ModalLayer.h"
#include "script/shell/SequencePlayer.h"

namespace {

std::unique_ptr<LogoutDialog>& single()
{
    static auto* dialog = new std::unique_ptr<LogoutDialog>;
    return *dialog;
}

}  // namespace

LogoutDialog& LogoutDialog::create(std::function<void()> onConfirm)
{
    // Only the first call's onConfirm counts; a later call gets the same dialog and its callback
    // is dropped.
    if (single())
        return *single();
    const std::string owner = "log-out dialog";
    std::unique_ptr<LogoutDialog> dialog(new LogoutDialog);
    dialog->dialog_ = layoutObject(LAYOUT_NAME, owner);
    dialog->dialog_->setVisible(false);
    layoutObject<Button>("ensureLogout", owner)->setClickupCallback(
        [onConfirm = std::move(onConfirm)](const std::any&, float, float) {
            if (onConfirm)
                onConfirm();
            // Looked up after onConfirm has run, so a callback that resets the dialog leaves
            // nothing to close.
            if (LogoutDialog* self = instance())
                self->close();
        });
    layoutObject<Button>("quitLogout", owner)->setClickupCallback([](const std::any&, float, float) {
        if (LogoutDialog* self = instance())
            self->close();
    });
    single() = std::move(dialog);
    return *single();
}

LogoutDialog* LogoutDialog::instance() { return single().get(); }

void LogoutDialog::show(const platform::NodePtr& layer)
{
    // Only the mask is added to the layer here; without a shared mask the dialog still plays.
    if (ModalLayerPtr mask = ModalLayer::shared())
        mask->addToParentNode(layer);
    SequencePlayer::play(*dialog_, SHOW_ACTION, SHOW_DELAY);
}

void LogoutDialog::close()
{
    if (ModalLayerPtr mask = ModalLayer::shared())
        mask->removeFromParent();
    SequencePlayer::play(*dialog_, HIDE_ACTION);
}

void LogoutDialog::resetInstance() { single().reset(); }
