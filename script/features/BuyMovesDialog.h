#pragma once

#include "script/features/OfferDialog.h"

#include "platform/render/Sprite.h"

// The offer of more moves when the moves are spent with targets unmet. A purchase flies a moves
// icon to the moves counter; the moves are added and the coins taken when it lands.
class BuyMovesDialog : public OfferDialog {
public:
    static constexpr double FLY_TIME = 1;

    // From the layout node "BuyMovesDialog", its icon "MoveCountIcon" and the moves label
    // "MoveTimesLabel"; throws std::runtime_error when one is missing.
    explicit BuyMovesDialog(const Level& level);

    void close() override;
    bool isIconFlying() const { return isFlying_; }
    bool isBusy() const override { return isMoving() || isFlying_; }
    // The end of a refused offer: the failure reason and the game over.
    void failByMoves();

    // The moves one purchase adds: the tuning's "AddMoves" "Count".
    int addedMoves() const;

protected:
    int price() const override;
    void buy() override;

private:
    void land(const platform::SpritePtr& icon, int cost);

    platform::SpritePtr moveCountIcon_;
    platform::NodePtr movesLabel_;
    bool isFlying_ = false;
};
