/*
 * Builds the level's result and offer dialogs and hides their nodes at each start of play. The
 * failed dialog comes before the offers because they are given its reason().
 */
#include "script/features/LevelDialogs.h"

#include "script/features/FailReason.h"
#include "script/features/FeatureLayout.h"
#include "script/features/LevelScreen.h"

#include "script/shell/GameConfig.h"

void LevelDialogs::build(const Hosts& hosts)
{
    GameConfig& tuning = GameConfig::instance();
    const platform::NodePtr screen = hosts.screen.uiLayer().shared_from_this();
    gameOver = std::make_unique<GameOverDialog>(screen, hosts.results, FailReason::fromTuning(tuning));
    complete = std::make_unique<CompleteDialog>(screen, hosts.results, hosts.leaveToMap);
    const OfferDialog::Level level{screen, tuning, hosts.offers, hosts.cartoon, hosts.endCartoon, gameOver->reason()};
    buyMoves = std::make_unique<BuyMovesDialog>(level);
    buyCancelBoom = std::make_unique<BuyCancelBoom>(level);
    buyGinger = std::make_unique<BuyGingerDialog>(level);
}

void LevelDialogs::startLevel()
{
    // Hides the nodes directly, without a closing sequence, callback or change to a LevelDialog's
    // open counter.
    for (const char* name : {"GameOverDialog", "GameCompleteDialog", "BuyMovesDialog", "buyGingerDialog", "buyCancelBoom"})
        FeatureLayout::node(name)->setVisible(false);
}

bool LevelDialogs::isResultShowing() const
{
    // The null checks let this be asked before build().
    return (gameOver && gameOver->isShow()) || (complete && complete->isShow());
}
