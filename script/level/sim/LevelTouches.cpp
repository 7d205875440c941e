/*
 * Turns cell indexes and button nodes into world points, feeds them to the director's touch
 * dispatcher and then advances the director so the game reacts. The state checks at the end only
 * ask the scene. LevelSimulation sends one swap or booster, then runs the director until isSettled
 * holds, so swap and useBooster do not wait for the board to come to rest.
 */
#include "script/level/sim/LevelTouches.h"

#include "script/level/sim/TurnReport.h"

#include "platform/core/Director.h"
#include "script/board/GridUtil.h"
#include "script/features/BoosterTouchController.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/GameBooster.h"
#include "script/features/ToolBar.h"
#include "script/level/LevelViewer.h"
#include "script/shell/ShieldLayer.h"

platform::Vec2 LevelTouches::cellPoint(LevelViewer& scene, int index)
{
    return scene.convertToWorldSpace(
        platform::Vec2{static_cast<float>(GridUtil::getPosX(index)), static_cast<float>(GridUtil::getPosY(index))});
}

// Nothing here tells whether the level accepted the pair; playTurn learns that from the move
// count.
void LevelTouches::swap(LevelViewer& scene, int from, int to)
{
    platform::TouchDispatcher& touches = platform::Director::instance().getTouchDispatcher();
    touches.touchBegan(cellPoint(scene, from));
    touches.touchMoved(cellPoint(scene, to));
    touches.touchEnded(cellPoint(scene, to));
    platform::Director::instance().drawFrame();
}

namespace {

platform::Vec2 centreOf(const platform::Node& node)
{
    const platform::Size size = node.getContentSize();
    return node.convertToWorldSpace(platform::Vec2{size.width / 2, size.height / 2});
}

} // namespace

void LevelTouches::tap(platform::Vec2 point)
{
    platform::TouchDispatcher& touches = platform::Director::instance().getTouchDispatcher();
    touches.touchBegan(point);
    touches.touchEnded(point);
    platform::Director::instance().runFor(0.05);
}

void LevelTouches::useBooster(LevelViewer& scene, const std::string& name, int cell)
{
    BoosterBar& bar = scene.features.boosters;
    // The toolbar is asked only once the bar is built. With no button of this name nothing is
    // tapped, so the booster's count stays put and playBooster treats the use as refused.
    GameBooster* button = bar.isBuilt() ? bar.toolbar().button(name) : nullptr;
    if (!button)
        return;
    if (!bar.controller().isSameBooster(*button))
        tap(centreOf(*button->button()));
    if (BuyBoosterDialog::isShow()) {
        tap(centreOf(*BuyBoosterDialog::instance().closeButton()));
        // Waits for the dialog to go, at most 10 simulated seconds, before the bar is asked
        // whether a booster is armed.
        platform::Director::instance().runUntil([] { return !BuyBoosterDialog::isShow(); }, 10);
    }
    if (bar.isHasBooster())
        tap(cellPoint(scene, cell));
}

bool LevelTouches::takesTouch(LevelViewer& scene)
{
    return scene.takesSwap() && !ShieldLayer::isUp();
}

bool LevelTouches::hasEnded(LevelViewer& scene)
{
    return scene.outcome() != LevelSnapshot::Outcome::Playing;
}

OfferDialog* LevelTouches::openOffer(LevelViewer& scene)
{
    LevelDialogs& dialogs = scene.features.dialogs;
    // The casts give the list one element type. A dialog that is absent, hidden or busy is passed
    // over, so settle taps no button of a busy offer.
    for (OfferDialog* offer : {static_cast<OfferDialog*>(dialogs.buyMoves.get()),
                               static_cast<OfferDialog*>(dialogs.buyGinger.get()),
                               static_cast<OfferDialog*>(dialogs.buyCancelBoom.get())}) {
        if (offer && offer->isShow() && !offer->isBusy())
            return offer;
    }
    return nullptr;
}
