#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "script/features/BuyBoosterDialogHost.h"

#include <functional>
#include <memory>
#include <string>

class ModalLayer;

// The booster purchase dialog: one pack of a booster (picture, title, pack size, explanation,
// price) and the player's coins. Paying with enough coins stores the bought pack and takes the
// price in one write of the save file, then puts the booster to use where the dialog was opened
// from; too few coins give way to the coin shop, after which the dialog comes back. One dialog
// for the run, shared by the level start dialog, the in-level bar and the level failed dialog.
class BuyBoosterDialog {
public:
    static constexpr const char* LAYOUT_FILE = "BuyBoosterDialog.json";
    static constexpr const char* LAYOUT_NODE = "BuyBoosterDialog";
    static constexpr const char* RUNNING_PLAY_DIALOG = "running_play_dialog";
    static constexpr const char* RUNNING_GAME_DIALOG = "running_game_dialog";
    static constexpr const char* RUNNING_OVER_DIALOG = "running_over_dialog";

    // The one dialog: made on first use from the layout node of that name, read from its own
    // layout file when no screen built before holds it.
    static BuyBoosterDialog& instance();
    // Whether the dialog shows.
    static bool isShow();
    // Whether it is open: shown and not on its way out.
    static bool isOpen();
    // The close button and the end of a purchase: hides the dialog and returns to the dialog it
    // was opened from.
    static void close();

    // What the dialog works with on the map; a stand-in until the map scene sets its own.
    static void setHost(std::shared_ptr<BuyBoosterDialogHost> host);
    // For tests: the next instance() makes a new dialog with the stand-in host.
    static void resetInstance();

    // Who opens it: the level start dialog, the in-level bar or the level failed dialog, each
    // telling so when it shows or play starts. Kept apart from the dialog, which the first
    // purchase builds.
    static void setRuningPlayDialog();
    static void setRunningGameDialog();
    static void setRunningOverDialog();
    static const std::string& runningDialog();

    void setContent(const std::string& name);
    // Opens on the parent (the level scene's layer when none); false when refused.
    bool show(platform::NodePtr parent);
    // The pay button.
    void buyBooster();
    // Hides the dialog (at once when asked: no sequence); refused while hiding or closed.
    void moveOut(std::function<void()> onEnd = nullptr, bool atOnce = false);
    void resetTotalCoin();

    const std::string& boostername() const { return boostername_; }
    int referenceCounter() const { return referenceCounter_; }
    const platform::NodePtr& node() const { return node_; }
    const ButtonPtr& payButton() const { return payButton_; }
    const ButtonPtr& closeButton() const { return closeButton_; }
    // The text a label of the dialog shows (by layout name).
    std::string labelText(const std::string& name) const;

    BuyBoosterDialog();

private:
    void closeDialog();
    void endHide();
    BuyBoosterDialogHost& host();

    platform::NodePtr node_;
    std::string boostername_;
    int referenceCounter_ = 0;
    bool isMovingOut_ = false;
    int zorder_ = 0;
    std::shared_ptr<ModalLayer> maskLayer_;
    StrokeTTFFontPtr totalCoin_;
    StrokeTTFFontPtr costlabel_;
    StrokeTTFFontPtr title_;
    StrokeTTFFontPtr packageCount_;
    StrokeTTFFontPtr explain_;
    platform::SpritePtr boostericon_;
    float iconWidth_ = 0;
    float iconHeight_ = 0;
    ButtonPtr payButton_;
    ButtonPtr closeButton_;
};
