/*
 * Shows and hides the one cloud info dialog of the map. create finds the dialog in the layout,
 * hides it and wires its close button; show and close then flip open_ and, in step with it, the
 * map's two top buttons and the shared mask. create must run before show, and show needs a live
 * map scene.
 */
#include "script/meta/CloudDialog.h"

#include "engine/ScriptError.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ObjectCreator.h"
#include "script/meta/MapScene.h"
#include "script/shell/ModalLayer.h"

namespace {

std::unique_ptr<CloudDialog>& single()
{
    // The holder is never freed, so no destructor runs at program exit.
    static auto* dialog = new std::unique_ptr<CloudDialog>;
    return *dialog;
}

}  // namespace

CloudDialog& CloudDialog::create()
{
    if (single())
        return *single();
    ObjectCreator& objects = ObjectCreator::instance();
    platform::NodePtr node = objects.getObjectByName("unlockCloudDialog");
    auto close = std::dynamic_pointer_cast<Button>(objects.getObjectByName("cloudDialogClose"));
    // Both parts are checked before the dialog is made, so a throw leaves instance() null.
    if (!node || !close)
        throw ScriptError("map layout has no cloud dialog \"unlockCloudDialog\" with \"cloudDialogClose\"");
    single().reset(new CloudDialog);
    single()->dialog_ = node;
    node->setVisible(false);
    close->setClickupCallback([](const std::any&, float, float) {
        // Looked up at click time, so a click after resetInstance does nothing.
        if (CloudDialog* dialog = instance())
            dialog->close();
    });
    return *single();
}

CloudDialog* CloudDialog::instance() { return single().get(); }

bool CloudDialog::isShow() { return single() && single()->dialog_->isVisible(); }

void CloudDialog::show()
{
    if (open_)
        return;
    open_ = true;
    auto map = MapScene::instance();
    map->enableTopTwoButton(false);
    dialog_->setVisible(true);
    if (ModalLayerPtr mask = ModalLayer::shared())
        mask->addToParentNode(map->layer);
    ActionOperator::instance().playActionByName(*dialog_, SHOW_ACTION, SHOW_DELAY);
}

// The hide sequence ends with the dialog hidden; until then the dialog still shows, so a second
// close must not let go of the mask a second time.
void CloudDialog::close()
{
    if (!open_ || !dialog_->isVisible())
        return;
    open_ = false;
    // Unlike show, closing also works when the map scene is gone.
    if (auto map = MapScene::instance())
        map->enableTopTwoButton(true);
    if (ModalLayerPtr mask = ModalLayer::shared())
        mask->removeFromParent();
    ActionOperator::instance().playActionByName(*dialog_, HIDE_ACTION, 0);
}

void CloudDialog::resetInstance() { single().reset(); }
