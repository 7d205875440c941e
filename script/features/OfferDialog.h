#pragma once

#include "script/features/LevelDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/StrokeTTFFont.h"

#include <string>

class Cartoon;
class EndCartoon;
class FailReason;
class GameConfig;
class OfferHost;

// What the three last-chance offers share: a modal dialog with the player's coins, the price, a
// buy and a close button. Paying takes the coins and writes the save at once; too few coins give
// way to the coin shop, after which the same offer shows again; every way out of an offer ends
// in play going on or in the level's end.
class OfferDialog {
public:
    // The layout names of one offer, and the word of its purchase reports.
    struct Names {
        const char* node;
        const char* buy;
        const char* close;
        const char* totalCoin;
        const char* price;
        const char* report;
    };

    // What the offers act on: the level scene, the mascot, the end panel and the failure reason;
    // the prices and the moves bought come from the tuning.
    struct Level {
        std::weak_ptr<platform::Node> screen;  // weakly: the screen owns the scene that owns the offers
        GameConfig& tuning;
        OfferHost& host;
        Cartoon& cartoon;
        EndCartoon& endCartoon;
        FailReason& failReason;
    };

    OfferDialog(const Names& names, const Level& level);
    virtual ~OfferDialog() = default;
    OfferDialog(const OfferDialog&) = delete;
    OfferDialog& operator=(const OfferDialog&) = delete;

    // False, changing nothing, while open.
    bool show();
    void hide();
    // The coin label shows the saved coins.
    void resetCoinsLable();
    // The close button: hides the offer and lets play go on or ends the level.
    virtual void close() = 0;

    bool isShow() const { return dialog_.isShow(); }
    bool isMoving() const { return dialog_.isMoving(); }
    // A tap would be ignored now: the offer is hiding, or a purchase is on its way.
    virtual bool isBusy() const { return isMoving(); }
    const Button& buyButton() const { return *buy_; }
    const Button& closeButton() const { return *close_; }
    const StrokeTTFFont& coinLabel() const { return *totalCoin_; }
    const StrokeTTFFont& priceLabel() const { return *price_; }

protected:
    // The price, read from the tuning every time.
    virtual int price() const = 0;
    // The buy button.
    virtual void buy() = 0;

    // Pays the price when the coins suffice (reported, sounded, saved at once) and answers true;
    // otherwise reports the refusal and swaps this offer for the coin shop.
    bool pay(int cost);
    // Reported and sounded, without taking the coins yet.
    bool canPay(int cost);
    void openCoinShop();
    // After a purchase: gingerbread back to plain pieces, a new one when due, bombs back to 5,
    // with setBasicMoves at least 5 moves, then play goes on.
    void goOn(bool setBasicMoves);

    Level level_;
    LevelDialog dialog_;
    std::string report_;
    ButtonPtr buy_;
    ButtonPtr close_;
    StrokeTTFFontPtr totalCoin_;
    StrokeTTFFontPtr price_;
};
