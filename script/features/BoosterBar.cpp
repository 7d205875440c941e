#include "script/features/BoosterBar.h"

#include "engine/ui/CommonPlacement.h"
#include "script/features/BoosterActionNode.h"
#include "script/features/BoosterEffects.h"
#include "script/features/BoosterFace.h"
#include "script/features/BoosterTouchController.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/ToolBar.h"
#include "script/features/UseBooster.h"

BoosterBar::BoosterBar() = default;
BoosterBar::~BoosterBar() = default;

void BoosterBar::build(BoosterHost& host, PreLevelBoosterHost& preLevel)
{
    preLevel_ = &preLevel;
    banner_ = std::make_unique<BoosterActionNode>(host);
    effects_ = std::make_unique<BoosterEffects>(host, [this](std::string_view name) { toolbar_->countDown(name); });
    controller_ = std::make_unique<BoosterTouchController>(host, *effects_, *banner_);
    // The glow takes the shown size of the bar's sample icon.
    const platform::Size glow = Common::getSpriteSize(*layoutSample<platform::Sprite>("GameBoosterButtonIcon"));
    controller_->init(glow.width, glow.height);
    toolbar_ = std::make_unique<ToolBar>(host, *controller_);
}

void BoosterBar::initBooster(int level)
{
    toolbar_->initBooster(level);
}

void BoosterBar::startLevel()
{
    BuyBoosterDialog::setRunningGameDialog();
    controller_->resetBooster(false);
}

void BoosterBar::dispatchBooster()
{
    UseBooster::dispatchBooster(*preLevel_);
}

bool BoosterBar::isHasBooster() const
{
    return controller_->isHasBooster();
}

void BoosterBar::putLightAnimation(int cell)
{
    controller_->putLightAnimation(cell);
}

void BoosterBar::removeLightAnimation(int cell)
{
    controller_->removeLightAnimation(cell);
}

void BoosterBar::resetBooster()
{
    controller_->resetBooster(false);
}
