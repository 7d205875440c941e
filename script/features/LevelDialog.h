#pragma once

#include "platform/core/Node.h"

#include <functional>
#include <memory>

class ModalLayer;

// The open and closed state every dialog and panel of the level shares: one layout node, a
// reference counter of 0 or 1 (a second open does nothing), the shared modal mask held on the
// level screen while open, "GameOverDialogShow" to open and "GameOverDialogHide" to close.
class LevelDialog {
public:
    static constexpr const char* SHOW_SEQUENCE = "GameOverDialogShow";
    static constexpr const char* HIDE_SEQUENCE = "GameOverDialogHide";

    LevelDialog(platform::NodePtr node, platform::NodePtr screen);

    // False, changing nothing, when already open. Otherwise raises the mask now and plays the
    // show sequence after the delay, then onShown.
    bool open(double delay = 0, std::function<void()> onShown = {});
    // False when closed. Otherwise drops the mask and plays the hide sequence, then onHidden.
    bool close(std::function<void()> onHidden = {});

    bool isShow() const { return referenceCounter_ > 0; }
    bool isMoving() const { return isMoving_; }
    int referenceCounter() const { return referenceCounter_; }
    platform::Node& node() const { return *node_; }
    platform::NodePtr screen() const { return screen_.lock(); }

    // The one counted mask of the game. The title scene prepares it; a level played without the
    // title (the command line's level flag, tests) prepares it on first use.
    static std::shared_ptr<ModalLayer> mask();

private:
    platform::NodePtr node_;
    // The screen owns the scene that owns the dialogs: kept weakly, so that nothing keeps a left
    // scene alive.
    std::weak_ptr<platform::Node> screen_;
    int referenceCounter_ = 0;
    bool isMoving_ = false;
};
