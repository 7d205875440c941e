/*
 * Sells extra moves in two steps: buy() checks the coins and starts the icon's flight, and land()
 * settles the purchase and closes the dialog. isFlying_ spans both steps and blocks a second
 * purchase as well as closing.
 */
#include "script/features/BuyMovesDialog.h"

#include "script/features/EndCartoon.h"
#include "script/features/FailReason.h"
#include "script/features/FeatureLayout.h"
#include "script/features/OfferHost.h"

#include "engine/ui/ActionUtil.h"
#include "engine/ui/NodeUtil.h"
#include "script/shell/ChessLayer.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

constexpr OfferDialog::Names kNames{"BuyMovesDialog", "BuyMovesButton", "BuyMovesCloseButton", "buyMovesTotalCoin",
                                    "buyMovesNeedCoin", "steps"};

// A missing field, or one written as 5.0 or as a text, throws instead of falling back to a
// default.
int addMovesField(GameConfig& tuning, const char* field)
{
    const nlohmann::json addMoves = tuning.getObject("AddMoves");
    const auto value = addMoves.find(field);
    if (value == addMoves.end() || !value->is_number_integer())
        throw std::runtime_error(std::string("tuning \"AddMoves\" has no whole number ") + field);
    return value->get<int>();
}

} // namespace

BuyMovesDialog::BuyMovesDialog(const Level& level)
    : OfferDialog(kNames, level), moveCountIcon_(FeatureLayout::sprite("MoveCountIcon")),
      movesLabel_(FeatureLayout::node("MoveTimesLabel"))
{
}

int BuyMovesDialog::addedMoves() const
{
    return addMovesField(level_.tuning, "Count");
}

int BuyMovesDialog::price() const
{
    return addMovesField(level_.tuning, "Cost");
}

void BuyMovesDialog::buy()
{
    if (isFlying_ || isMoving())
        return;
    const int cost = price();
    if (!canPay(cost))
        return;
    level_.host.addReviveMoveTimes(addedMoves());
    isFlying_ = true;
    platform::SpritePtr icon = NodeUtil::cloneSprite(*moveCountIcon_);
    // The copy gets another parent than the original, so its place is converted through world
    // space.
    const platform::Vec2 world = moveCountIcon_->getParent()->convertToWorldSpace(moveCountIcon_->getPosition());
    const platform::NodePtr screen = level_.screen.lock();
    if (!screen)
        return;
    icon->setPosition(screen->convertToNodeSpace(world));
    screen->addChild(icon, CHESSLAYER_TOP);
    // Only the shown number drops here: with 100 coins and a cost of 30 it reads 70, while the
    // stored balance is changed in land().
    totalCoin_->setNumber(DataHelper::getCoin() - cost);
    ActionUtil::NodeFlyToNode(*icon, *movesLabel_, FLY_TIME, [this, icon, cost] { land(icon, cost); });
}

void BuyMovesDialog::land(const platform::SpritePtr& icon, int cost)
{
    icon->removeFromParent(true);
    level_.host.changeMoveTimes(addedMoves(), true);
    DataHelper::changeCoin(-cost);
    DataHelper::flush();
    // Cleared before close(), which returns at once while the flag is set.
    isFlying_ = false;
    close();
}

void BuyMovesDialog::close()
{
    if (isFlying_)
        return;
    Helper::playEffect(SOUND_PANEL_OUT);
    hide();
    // The move count tells a purchase, whose moves land() has just added, from a refusal with none
    // left.
    if (level_.host.moveTimes() > 0) {
        goOn(false);
        return;
    }
    level_.endCartoon.playFail([this] { failByMoves(); });
}

void BuyMovesDialog::failByMoves()
{
    level_.failReason.failNoMoves();
    level_.host.gameOver();
}
