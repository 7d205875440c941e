/*
 * Builds one button per catalogue entry and finds it again by booster name. The constructor makes
 * the buttons; initBooster then walks the same catalogue list to give them their content and lock
 * state for a level, and countDown lowers a count after a use. The bar built last is the one that
 * instance returns.
 */
#include "script/features/ToolBar.h"

#include "engine/CommonHost.h"
#include "engine/ui/CommonPlacement.h"
#include "script/features/BoosterFace.h"
#include "script/features/ChartBoosterUtil.h"
#include "script/features/GameBooster.h"
#include "script/shell/DataHelper.h"

namespace {

ToolBar*& current()
{
    static ToolBar* bar = nullptr;
    return bar;
}

} // namespace

ToolBar::ToolBar(BoosterHost& host, BoosterTouchController& controller)
    : host_(host), parent_(layoutSample<platform::Node>(PARENT))
{
    ChartBoosterUtil::installUnlockRule();
    Common::increasePositionY(*parent_, Common::getADHeight());
    for (const ChartBoosterUtil::Entry& entry : ChartBoosterUtil::getBoosterInGameScene()) {
        const platform::NodePtr holder = layoutSample<platform::Node>(entry.holder);
        const platform::Vec2 at = holder->getPosition();
        booster_[entry.name] = GameBooster::create(entry.holder, at.x, at.y, *parent_, host, controller);
    }
    // Set last, so that instance does not hand out a bar whose buttons are still being made.
    current() = this;
}

ToolBar::~ToolBar()
{
    // A newer bar may have taken the place already, and its pointer must survive the end of this
    // one.
    if (current() == this)
        current() = nullptr;
}

ToolBar* ToolBar::instance()
{
    return current();
}

void ToolBar::initBooster(int level)
{
    for (const ChartBoosterUtil::Entry& entry : ChartBoosterUtil::getBoosterInGameScene())
        initOneChartbooster(entry.name, level);
}

void ToolBar::initOneChartbooster(const std::string& name, int level)
{
    GameBooster* bar = button(name);
    // A name without a button is skipped.
    if (!bar)
        return;
    bar->initContent(name);
    bar->setEnable(DataHelper::isChartboosterEnabled(name, level));
}

void ToolBar::showAllBooster(bool isShow)
{
    parent_->setVisible(isShow);
}

GameBooster* ToolBar::button(std::string_view name) const
{
    const auto found = booster_.find(name);
    return found == booster_.end() ? nullptr : found->second.get();
}

void ToolBar::countDown(std::string_view name)
{
    if (GameBooster* bar = button(name))
        bar->changeBoosterCount(-1);
}
