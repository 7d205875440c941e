#pragma once

#include "engine/ui/Button.h"
#include "platform/core/Node.h"

#include <memory>

struct CloudHolder;

// The lock at the bottom of the lowest cloud: the layout button "cloudLock", whose picture
// "CloudNodeSprite" shows while the lock stands on a cloud. A still tap opens the cloud info
// dialog; when a cloud opens it plays "unLockCloudAction" and hides.
class CloudLock {
public:
    static constexpr const char* UNLOCK_ACTION = "unLockCloudAction";

    // Takes the lock out of the layout onto the map and makes the info dialog.
    explicit CloudLock(const platform::NodePtr& map);

    void addLockToCloud(const CloudHolder& holder);
    static double getLockAnimationTime();
    void playUnlockAnimatoin();

    const ButtonPtr& button() const { return lock_; }
    const platform::NodePtr& lockAnimation() const { return lockAnimation_; }

private:
    ButtonPtr lock_;
    platform::NodePtr lockAnimation_;
    // Summed distance of the press from where it began, and where it began.
    double buttonOffsetY_ = 0;
    double buttonCurPosY_ = 0;
    // The press became a drag; its click (which runs after the press callbacks) opens nothing.
    bool dragged_ = false;
};
