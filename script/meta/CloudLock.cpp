/*
 * Keeps one lock button that moves from cloud to cloud. The constructor takes it out of the
 * layout, wires its touches and hides its children; addLockToCloud restores the picture and places
 * the lock, and playUnlockAnimatoin animates the picture away. The press callbacks share the drag
 * fields to tell a tap from a drag.
 */
#include "script/meta/CloudLock.h"

#include "engine/ScriptError.h"
#include "engine/UiLayoutParser.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/CallFunc.h"
#include "script/meta/CloudDialog.h"
#include "script/meta/MapHolders.h"

#include <cmath>

namespace {

// A press that moved this far (summed distance from where it began) is a drag, not a tap.
double dragLimit() { return 20 * UiLayoutParser::MinScale; }

}  // namespace

CloudLock::CloudLock(const platform::NodePtr& map)
{
    CloudDialog::create();
    ObjectCreator& objects = ObjectCreator::instance();
    lock_ = std::dynamic_pointer_cast<Button>(objects.getObjectByName("cloudLock"));
    lockAnimation_ = objects.getObjectByName("CloudNodeSprite");
    if (!lock_ || !lockAnimation_)
        throw ScriptError("map layout has no lock \"cloudLock\" with its picture \"CloudNodeSprite\"");
    // The callbacks capture this, so the CloudLock has to outlive the touches on its button.
    lock_->setClickdownCallback([this](const std::any&, float, float y) {
        buttonOffsetY_ = 0;
        buttonCurPosY_ = y;
        dragged_ = false;
    });
    lock_->setClickmoveCallback([this](const std::any&, float, float y) {
        // Each move adds its distance from the start, not from the last move. With a limit of 20,
        // a press at 100 that moves to 108, 107 and 106 sums 8 + 7 + 6 = 21 and counts as a drag.
        buttonOffsetY_ += std::fabs(buttonCurPosY_ - y);
        if (buttonOffsetY_ > dragLimit()) {
            buttonOffsetY_ = 0;
            buttonCurPosY_ = 0;
            dragged_ = true;
            lock_->cancel();
        }
    });
    lock_->setClickupCallback([this](const std::any&, float, float) {
        if (!dragged_)
            CloudDialog::instance()->show();
    });
    lock_->setVisible(true);
    // The children start hidden; addLockToCloud makes the lock picture visible.
    for (const platform::NodePtr& child : lock_->getChildren())
        child->setVisible(false);
    // A node has one parent at a time, so the lock leaves the layout before it joins the map.
    lock_->removeFromParent(false);
    map->addChild(lock_, lock_->getLocalZOrder());
}

// The unlock animation ends faded out and enlarged; the lock on the next cloud starts afresh.
void CloudLock::addLockToCloud(const CloudHolder& holder)
{
    lockAnimation_->stopAllActions();
    lockAnimation_->setOpacity(255);
    lockAnimation_->setRotation(0);
    const LayoutMarks& marks = LayoutMarks::of(*lockAnimation_);
    lockAnimation_->setScale(static_cast<float>(marks.originalX.value_or(1)), static_cast<float>(marks.originalY.value_or(1)));
    lockAnimation_->setVisible(true);
    const double lockHeight = Common::getSpriteSize(*lock_).height;
    // Lines up the bottom edges of lock and cloud, with both positions taken as centres: a cloud
    // at y 500 of height 200 ends at 400, and a lock 40 high goes to 420.
    lock_->setPosition(static_cast<float>(holder.oriX), static_cast<float>(holder.oriY - holder.h / 2 + lockHeight / 2));
}

double CloudLock::getLockAnimationTime() { return ActionOperator::instance().getActionRunTimeByName(UNLOCK_ACTION); }

void CloudLock::playUnlockAnimatoin()
{
    ActionPlayCommand command;
    command.ActionSequenceName = UNLOCK_ACTION;
    command.delayPlayTime = 0;
    platform::NodePtr picture = lockAnimation_;
    // The weak pointer keeps the callback from holding the picture alive.
    ActionOperator::instance().directPlayAction(*picture, command, platform::CallFunc::create([weak = std::weak_ptr(picture)] {
        if (platform::NodePtr shown = weak.lock()) {
            shown->stopAllActions();
            shown->setVisible(false);
        }
    }));
}
