#include "script/meta/LifeCoinPanel.h"

#include "engine/ScriptError.h"
#include "engine/ui/ObjectCreator.h"

std::unique_ptr<LifeCoinPanel> LifeCoinPanel::create()
{
    auto panel = std::make_unique<LifeCoinPanel>();
    panel->panel_ = ObjectCreator::instance().getObjectByName("mapSceenTopUi");
    if (!panel->panel_)
        throw ScriptError("map layout has no panel \"mapSceenTopUi\"");
    panel->zorder_ = panel->panel_->getLocalZOrder();
    return panel;
}

void LifeCoinPanel::addToParent(const platform::NodePtr& parent)
{
    if (panel_->getParent() == parent.get())
        return;
    panel_->removeFromParent(false);
    parent->addChild(panel_, zorder_);
}
