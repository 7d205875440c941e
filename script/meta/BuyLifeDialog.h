#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"
#include "platform/core/Node.h"

#include <functional>
#include <string>

// The buy-lives dialog, the layout object "buyLifeDialog": the lives count, the time to the next
// life, and a refill to the maximum for coins (the tuning value "buyLifeNeedCoin"). With too few
// coins it gives way to the coin shop and comes back when the shop closes. Made by the lives bar;
// lives for the run.
class BuyLifeDialog {
public:
    static constexpr const char* LAYOUT_NAME = "buyLifeDialog";
    static constexpr const char* SHOW_ACTION = "GameOverDialogShow";
    static constexpr const char* HIDE_ACTION = "GameOverDialogHide";
    static constexpr const char* REFILL_TEXT = "Refill to the max lives \nfor";
    static constexpr const char* FULL_TEXT = "Lives are refilled!";

    static BuyLifeDialog& create();
    // Null before create.
    static BuyLifeDialog* instance();
    static bool isShow();

    // Opens the dialog on parent; false, with nothing changed, while the level start dialog or the
    // booster purchase dialog shows or the dialog is open already.
    bool show(const platform::NodePtr& parent);
    // Closes the dialog; the callback runs once the hide has ended.
    void close(std::function<void()> callback = {});
    // Kept for the next press of the close button, replacing the one kept before.
    void addCloseCallback(std::function<void()> callback);
    void buyButtonUpCallback();

    void resetTotalCoinLabel();
    void resetLifeCount();
    // The countdown part: the time to the next life, or the full state with 5 lives.
    void resetCountDownLabel(const std::string& text);

    bool isOpen() const { return referenceCounter_ > 0; }
    const platform::NodePtr& node() const { return dialog_; }
    const ButtonPtr& buyButton() const { return buyButton_; }

    // For tests: forgets the dialog.
    static void resetInstance();

private:
    BuyLifeDialog() = default;
    // The buy button shows while lives are below the maximum.
    void cancelBuyButton();

    platform::NodePtr dialog_;
    StrokeTTFFontPtr totalCoinLabel_, totalLifeLabel_, countDownLabel_, refillAllLives_;
    platform::NodePtr nextLifeTimeNode_;
    ButtonPtr buyButton_;
    bool isShowing_ = false;
    int referenceCounter_ = 0;
    bool maskHeld_ = false;  // from show until the end of the hide
    std::function<void()> closeCallback_;
};
