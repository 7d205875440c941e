/*
 * Owns the parts of the in-level booster bar and passes the scene's calls on to them. build wires
 * the parts in order of dependence; when that fails, the calls meant for them do nothing and
 * isHasBooster answers false, so the scene can go on calling. dispatchBooster and the purchase
 * dialog setup do not depend on the bar.
 */
#include "script/features/BoosterBar.h"

#include "engine/ErrorTrap.h"
#include "engine/ui/CommonPlacement.h"
#include "script/features/BoosterActionNode.h"
#include "script/features/BoosterEffects.h"
#include "script/features/BoosterFace.h"
#include "script/features/BoosterTouchController.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/ToolBar.h"
#include "script/features/UseBooster.h"

// Defined here, where the parts are complete types, because unique_ptr needs that to delete them.
BoosterBar::BoosterBar() = default;
BoosterBar::~BoosterBar() = default;

// A screen whose bar cannot be made (its pictures are missing) is a trapped error: the level is
// still played, without boosters.
void BoosterBar::build(BoosterHost& host, PreLevelBoosterHost& preLevel)
{
    // Set outside the try, since dispatchBooster dereferences it even when the bar could not be
    // made.
    preLevel_ = &preLevel;
    try {
        banner_ = std::make_unique<BoosterActionNode>(host);
        // toolbar_ is made last, so the callback looks it up when a booster is used rather than
        // now.
        effects_ = std::make_unique<BoosterEffects>(host, [this](std::string_view name) { toolbar_->countDown(name); });
        controller_ = std::make_unique<BoosterTouchController>(host, *effects_, *banner_);
        // The glow takes the shown size of the bar's sample icon.
        const platform::Size glow = Common::getSpriteSize(*layoutSample<platform::Sprite>("GameBoosterButtonIcon"));
        controller_->init(glow.width, glow.height);
        toolbar_ = std::make_unique<ToolBar>(host, *controller_);
    } catch (const std::exception&) {
        ErrorTrap::handle(std::current_exception());
        // Taken down in reverse, users before what they refer to; a half-made bar leaves no part
        // behind, and isBuilt is false.
        toolbar_.reset();
        controller_.reset();
        effects_.reset();
        banner_.reset();
    }
}

void BoosterBar::initBooster(int level)
{
    if (toolbar_)
        toolbar_->initBooster(level);
}

void BoosterBar::startLevel()
{
    BuyBoosterDialog::setRunningGameDialog();
    resetBooster();
}

void BoosterBar::dispatchBooster()
{
    UseBooster::dispatchBooster(*preLevel_);
}

bool BoosterBar::isHasBooster() const
{
    return controller_ && controller_->isHasBooster();
}

void BoosterBar::putLightAnimation(int cell)
{
    if (controller_)
        controller_->putLightAnimation(cell);
}

void BoosterBar::removeLightAnimation(int cell)
{
    if (controller_)
        controller_->removeLightAnimation(cell);
}

void BoosterBar::resetBooster()
{
    if (controller_)
        controller_->resetBooster(false);
}
