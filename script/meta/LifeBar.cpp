/*
 * Refills the player's lives from stored time, not from counted ticks. changeLife stores the new
 * count, redraws it, and either stops the clock at the maximum or makes sure it runs. Once a
 * second the clock calls updateLifeStatusLabel, which works out the gain from the stored start of
 * the period and hands it back to changeLife. The two therefore call each other, and the order of
 * their steps matters. create itself does not start the clock.
 */
#include "script/meta/LifeBar.h"

#include "engine/CommonText.h"
#include "engine/CommonTime.h"
#include "platform/core/Director.h"
#include "script/meta/BuyLifeDialog.h"
#include "script/meta/DialogParent.h"
#include "script/meta/LayoutObject.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"

#include <algorithm>
#include <cmath>

namespace {

std::unique_ptr<LifeBar>& single()
{
    static auto* bar = new std::unique_ptr<LifeBar>;
    return *bar;
}

LifeBar::WallClock& wallClock()
{
    static auto* clock = new LifeBar::WallClock;
    return *clock;
}

// Floor division, so a clock set back before the period's start counts as a negative period and
// a non-negative remainder.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// For -100 seconds and a period of 1800 floorDiv gives -1, so the remainder is -100 + 1800 = 1700.
long long floorMod(long long a, long long b) { return a - floorDiv(a, b) * b; }

}  // namespace

LifeBar& LifeBar::create()
{
    if (single())
        return *single();
    const std::string owner = "lives bar";
    std::unique_ptr<LifeBar> bar(new LifeBar);
    bar->node_ = layoutObject(LAYOUT_NAME, owner);
    bar->lifelabel_ = layoutObject<StrokeTTFFont>("MapLifeCountLabel", owner);
    bar->statuslabel_ = layoutObject<StrokeTTFFont>("MapLifeStatusLabel", owner);
    bar->lifeTimeBar_ = layoutObject("lifeTimeBar", owner);
    bar->buyLifeButton_ = layoutObject<Button>("LifeEnergyButton", owner);
    bar->buyLifeButton_->setClickupCallback([](const std::any&, float, float) {
        if (LifeBar* lives = instance())
            lives->buyLifeButtonCallback();
    });
    single() = std::move(bar);
    BuyLifeDialog::create();
    return *single();
}

LifeBar* LifeBar::instance() { return single().get(); }

LifeBar::~LifeBar()
{
    if (lifetimer_)
        platform::Director::instance().getScheduler().cancel(*lifetimer_);
}

int LifeBar::getLifeCount() const { return DataHelper::getLifeCount(); }

bool LifeBar::isFullState() const { return getLifeCount() == MAX_LIFE_COUNT; }

void LifeBar::changeLife(int change)
{
    const int count = std::clamp(getLifeCount() + change, 0, MAX_LIFE_COUNT);
    if (count == MAX_LIFE_COUNT)
        resetMaxLife();
    if (change != 0 || lifeNumber_ != count) {
        lifelabel_->setString(std::to_string(count));
        lifeNumber_ = count;
    }
    // Stored before updateLifeTimer, because the tick that may start there reads the count back
    // from DataHelper.
    DataHelper::setLifeCount(count);
    if (BuyLifeDialog* dialog = BuyLifeDialog::instance())
        dialog->resetLifeCount();
    if (count == MAX_LIFE_COUNT)
        statuslabel_->setString("FULL");
    else
        updateLifeTimer();
    // A tick that credits nothing comes through here with 0; without this test it would write the
    // save file every second.
    if (change != 0)
        DataHelper::flush();
    resetLifeTimePad();
}

// The clock belongs to no node, so it keeps counting in every scene.
void LifeBar::updateLifeTimer()
{
    // This check ends the circle of changeLife, updateLifeTimer and updateLifeStatusLabel:
    // lifetimer_ is set before the first tick below, so the inner call returns here.
    if (lifetimer_)
        return;
    lifetimer_ = platform::Director::instance().getScheduler().scheduleRepeat(
        [](double) {
            if (LifeBar* lives = instance())
                lives->updateLifeStatusLabel();
        },
        1.0);
    updateLifeStatusLabel();
}

void LifeBar::updateLifeStatusLabel()
{
    const long long current = now();
    long long start = DataHelper::getLastLifeBornTime();
    // No period runs yet, so one starts now and its life is due after the full 1800 seconds.
    if (start == -1) {
        start = current;
        DataHelper::setLastLifeBornTime(start);
    }
    const long long diff = current - start;
    const long long periods = floorDiv(diff, UPDATE_TOTAL_TIME);
    // Periods beyond the maximum are lost: with 3 lives and 4 whole periods the gain is 2. A clock
    // set back gives a negative number, which credits nothing.
    const long long gained = std::min<long long>(periods, MAX_LIFE_COUNT - getLifeCount());
    if (gained > 0) {
        changeLife(static_cast<int>(gained));
        // The part of a period already run carries over into the next.
        DataHelper::setLastLifeBornTime(current - floorMod(diff, UPDATE_TOTAL_TIME));
    } else {
        changeLife(0);
    }
    BuyLifeDialog* dialog = BuyLifeDialog::instance();
    if (getLifeCount() == MAX_LIFE_COUNT) {
        // Needed even if changeLife has just done it: the credit above stored a new start after
        // that call, and it must go back to -1.
        resetMaxLife();
        if (dialog)
            dialog->resetCountDownLabel("");
        return;
    }
    // diff still serves after a credit, since taking off whole periods leaves the remainder as it
    // is: 3700 seconds give 2 periods and 1800 - 100 = 1700 left. The result lies between 1 and
    // 1800.
    const std::string remaining = Common::formatSecondToMinuteString(UPDATE_TOTAL_TIME - floorMod(diff, UPDATE_TOTAL_TIME));
    statuslabel_->setString(remaining);
    if (dialog)
        dialog->resetCountDownLabel(remaining);
}

void LifeBar::resetMaxLife()
{
    DataHelper::setLastLifeBornTime(-1);
    lifeTimeBar_->setVisible(false);
    if (lifetimer_) {
        platform::Director::instance().getScheduler().cancel(*lifetimer_);
        lifetimer_.reset();
    }
}

void LifeBar::resetLifeTimePad() { lifeTimeBar_->setVisible(getLifeCount() < MAX_LIFE_COUNT); }

void LifeBar::resetLifeCountLabel()
{
    lifelabel_->setString(std::to_string(std::max(getLifeCount(), 0)));
    if (BuyLifeDialog* dialog = BuyLifeDialog::instance())
        dialog->resetLifeCount();
}

void LifeBar::buyLifeButtonCallback()
{
    BuyLifeDialog* dialog = BuyLifeDialog::instance();
    platform::NodePtr map = DialogParent::mapLayer();
    // show is tried at full lives too; the report needs both its success and a missing life.
    if (dialog && map && dialog->show(map) && getLifeCount() < MAX_LIFE_COUNT)
        UserReport::postEvent("BuyLifeDialogShow");
}

void LifeBar::setClock(WallClock clock) { wallClock() = std::move(clock); }

long long LifeBar::now()
{
    if (wallClock())
        return wallClock()();
    return static_cast<long long>(std::floor(Common::getCurrentTimeSecond()));
}

void LifeBar::resetInstance()
{
    BuyLifeDialog::resetInstance();
    single().reset();
}
