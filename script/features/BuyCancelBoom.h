#pragma once

#include "script/features/OfferDialog.h"

// The offer to defuse the bombs when a bomb's countdown reached zero.
class BuyCancelBoom : public OfferDialog {
public:
    explicit BuyCancelBoom(const Level& level);

    void close() override;
    // The label of the coins held.
    void resetCoinLabel() { resetCoinsLable(); }

protected:
    int price() const override;
    void buy() override;

private:
    bool buySuccess_ = false;
};
